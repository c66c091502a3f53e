// The window on Windows: drawn with GDI from a picture scaled in memory, the
// keys by their virtual keys and typed characters, the tone through the wave
// output. Aware of each monitor's pixel density (the program's manifest says
// so), so that nothing scales the picture again behind our back.
#include "platform/picture_area.h"
#include "platform/sharp_scaling.h"
#include "platform/win32_keys.h"
#include "platform/win32_speaker.h"
#include "platform/window_backend_device.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace platform {

namespace {

constexpr wchar_t kClassName[] = L"PX10Window";
constexpr wchar_t kTitle[] = L"PX10";
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFullScreenStyle = WS_POPUP;
constexpr int kBytesPerPixel = 4;
// Both programs' icon among their resources (program.rc.in).
constexpr int kProgramIcon = 1;
// The bit of a key message that says Alt was held as the key went down.
constexpr LPARAM kAltDown = LPARAM(1) << 29;

// One UTF-16 unit needs at most three bytes in UTF-8, so the buffer suffices. A failed conversion
// returns length 0 and gives an empty string.
std::string Utf8Of(wchar_t character) {
  char bytes[8];
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, &character, 1, bytes, sizeof bytes, nullptr, nullptr);
  return std::string(bytes, static_cast<std::size_t>(std::max(0, length)));
}

// GetKeyState tells the state as of the message being handled, not of this instant, so a modifier
// released since then still counts for its key. The high bit means down.
bool Pressed(int virtualKey) {
  return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Only the left Alt is asked for, as the right one serves as AltGr on many keyboards.
Win32Modifiers CurrentModifiers() {
  return {Pressed(VK_SHIFT), Pressed(VK_CONTROL), Pressed(VK_LMENU)};
}

// Window messages become a list of inputs, and the last picture shown is kept for repainting. Wait
// dispatches the messages, Procedure finds the object through the window's user data, and Handle
// adds to inputs_, which Wait then hands over. The window holds the object's address, so the
// object must stay where it is; hence no copying.
class Win32Window : public WindowDevice {
public:
  explicit Win32Window(int step);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  void Show(const Picture& picture) override;
  std::vector<WindowInput> Wait(int timeoutMs) override;
  void StartTone(int hz, int ms) override { speaker_.Start(hz, ms); }
  bool ToneSounding() override { return speaker_.Sounding(); }

private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleKey(unsigned virtualKey, bool altDown);
  void HandleMouse(UINT message, LPARAM lParam);
  void Paint();
  void ScalePicture(const PixelRect& area);
  void ToggleFullScreen();
  void Add(const InputEvent& event) { inputs_.push_back({WindowInput::Kind::Event, event, {}}); }

  HWND window_ = nullptr;
  // An own copy, since Windows may ask for a repaint long after Show has returned.
  Picture picture_;
  std::vector<std::uint8_t> scaled_; // the picture at the size of its area
  // Together with pictureScaled_ this tells whether scaled_ can be drawn again. Only width and
  // height are compared: moving the area leaves its pixels the same.
  PixelRect scaledSize_;
  bool pictureScaled_ = false;
  std::vector<WindowInput> inputs_;
  // The cell of the last mouse event added; moves within it are not reported again.
  CellPos lastMouseCell_;
  bool fullScreen_ = false;
  // The placement from before full screen, filled on entering it and used on leaving.
  WINDOWPLACEMENT windowed_{};
  Win32Speaker speaker_;
};

// The window's size for the step (0: the largest whole step that fits the
// monitor's work area), its frame added.
SIZE OpeningSize(int step, DWORD style) {
  // The monitor under the pointer is the one measured, or the primary one if the pointer is on
  // none.
  POINT pointer{};
  GetCursorPos(&pointer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY), &monitor);
  // Growing an empty rectangle by the frame leaves the frame's own thickness: left -8 and right 8
  // would make frameWidth 16.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  Desktop desktop;
  desktop.usableWidth = monitor.rcWork.right - monitor.rcWork.left;
  desktop.usableHeight = monitor.rcWork.bottom - monitor.rcWork.top;
  desktop.frameWidth = frame.right - frame.left;
  desktop.frameHeight = frame.bottom - frame.top;
  // Aware of the density, the window's coordinates are pixels.
  const WindowSize size = WindowSizeFor(step > 0 ? step : WindowStepFor(desktop), 1.0);
  RECT outer{0, 0, size.width, size.height};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

Win32Window::Win32Window(int step) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Any change of size repaints the whole client area, because the picture's scale and its centred
  // position both depend on it.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &Win32Window::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.lpszClassName = kClassName;
  // The class stays registered after a window is destroyed, so a later window in the same process
  // finds it there, which is no failure.
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw std::runtime_error("cannot open the window (error " + std::to_string(GetLastError()) +
                             "); --play runs without a window");
  }
  const SIZE size = OpeningSize(step, kWindowedStyle);
  // The last argument reaches Procedure with WM_NCCREATE. Messages arrive before this call
  // returns, which is why Procedure sets window_ itself rather than leaving it to this assignment.
  window_ = CreateWindowExW(0, kClassName, kTitle, kWindowedStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            size.cx, size.cy, nullptr, nullptr, instance, this);
  if (window_ == nullptr) {
    throw std::runtime_error("cannot open the window (error " + std::to_string(GetLastError()) +
                             "); --play runs without a window");
  }
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
}

Win32Window::~Win32Window() {
  // DestroyWindow still sends messages. With the pointer cleared first, they go to DefWindowProcW
  // and not to an object being destroyed.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void Win32Window::Show(const Picture& picture) {
  picture_ = picture;
  // Must be cleared before UpdateWindow, which runs Paint within the call; otherwise the previous
  // picture's pixels would be drawn when the size is unchanged.
  pictureScaled_ = false;
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

// Waits for messages up to the timeout, without limit if it is negative, then handles all that are
// queued. The result may be empty: the time may have run out, or the messages may have brought no
// input.
std::vector<WindowInput> Win32Window::Wait(int timeoutMs) {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs < 0 ? INFINITE : DWORD(timeoutMs),
                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Posts a typed key's WM_CHAR to the queue, where this same loop finds it, so the character is
    // handled before Wait returns.
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Hands over the collected inputs and leaves the list empty for the next call.
  return std::exchange(inputs_, {});
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Ties the window to its object. Messages that come earlier, or after the destructor has cleared
  // the pointer, find null below and get the default handling.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<Win32Window*>(create->lpCreateParams)->window_ = window;
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->Handle(message, wParam, lParam);
}

LRESULT Win32Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_CLOSE:
    // Only reported. Without the default handling the window stays open until the object is
    // destroyed.
    inputs_.push_back({WindowInput::Kind::Close, {}, {}});
    return 0;
  case WM_PAINT:
    Paint();
    return 0;
  case WM_ERASEBKGND:
    return 1; // the picture and its black bars cover everything
  case WM_DPICHANGED: {
    // The system suggests a rectangle fit for the new density; taking it changes the size, and the
    // picture is scaled anew at the next paint.
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  }
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
    // A key that is not taken goes on to DefWindowProcW, which is how Alt+F4 comes back as
    // WM_CLOSE.
    if (HandleKey(static_cast<unsigned>(wParam), (lParam & kAltDown) != 0)) {
      return 0;
    }
    break;
  case WM_SYSKEYUP:
    if (wParam == VK_MENU || wParam == VK_F10) {
      return 0; // the window has no menu to enter
    }
    break;
  case WM_CHAR:
    if (IsTypedCharacter(static_cast<wchar_t>(wParam))) {
      inputs_.push_back({WindowInput::Kind::Text, {}, Utf8Of(static_cast<wchar_t>(wParam))});
    }
    return 0;
  case WM_SYSCHAR:
    return 0; // Alt+letter came as its own key; no menu to beep about
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_MOUSEMOVE:
    HandleMouse(message, lParam);
    return 0;
  default:
    break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// Whether the key is taken; Alt+F4 (close) and Alt+Space stay the system's.
bool Win32Window::HandleKey(unsigned virtualKey, bool altDown) {
  const Win32Modifiers modifiers = CurrentModifiers();
  // Tested before the key table, so that the switching key adds no input.
  if (TogglesFullScreen(virtualKey, altDown)) {
    ToggleFullScreen();
    return true;
  }
  if (const auto code = KeyOfVirtualKey(virtualKey, modifiers)) {
    Add(InputEvent::Key(*code));
    return true;
  }
  // Alt alone is taken without adding an input, which keeps it from the default handling.
  return virtualKey == VK_MENU;
}

void Win32Window::HandleMouse(UINT message, LPARAM lParam) {
  using Kind = InputEvent::Kind;
  RECT client{};
  GetClientRect(window_, &client);
  // The client rectangle starts at 0, 0, so right and bottom are its size. Window and output sizes
  // are the same here because coordinates are pixels.
  PointerSpace space{client.right, client.bottom, client.right, client.bottom, picture_.height};
  // The halves are signed: while the mouse is captured it may be left of or above the window, and
  // 0xFFFB then means -5.
  const auto cell = CellUnderPointer(space, static_cast<short>(LOWORD(lParam)),
                                     static_cast<short>(HIWORD(lParam)));
  // Capture keeps the moves coming when a drag leaves the window. It is set and released before
  // the test for a cell, so that letting go over the black bars ends it too.
  if (message == WM_LBUTTONDOWN) {
    SetCapture(window_);
  } else if (message == WM_LBUTTONUP) {
    ReleaseCapture();
  }
  if (!cell) {
    return;
  }
  if (message == WM_MOUSEMOVE) {
    // Moves count only while the button is held and only on entering another cell. A press in row
    // 3, column 5 sets lastMouseCell_, so the first move reported is the one to a neighbouring
    // cell.
    if (GetCapture() == window_ && *cell != lastMouseCell_) {
      Add(InputEvent::Mouse(Kind::MouseMove, cell->row, cell->col));
      lastMouseCell_ = *cell;
    }
    return;
  }
  Add(InputEvent::Mouse(message == WM_LBUTTONDOWN ? Kind::MousePress : Kind::MouseRelease,
                        cell->row, cell->col));
  lastMouseCell_ = *cell;
}

void Win32Window::Paint() {
  PAINTSTRUCT paint;
  // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
  const HDC dc = BeginPaint(window_, &paint);
  RECT client{};
  GetClientRect(window_, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (!picture_.pixels.empty()) {
    const PixelRect area = PictureAreaIn(client.right, client.bottom);
    // Scaling is repeated only for a new picture or another size; uncovering the window draws the
    // stored pixels again.
    if (!pictureScaled_ || scaledSize_.width != area.width || scaledSize_.height != area.height) {
      ScalePicture(area);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = area.width;
    info.bmiHeader.biHeight = -area.height; // top-down
    info.bmiHeader.biPlanes = 1;
    // Rows of a bitmap must start on four-byte boundaries, which four-byte pixels meet at any
    // width, so scaled_ needs no padding.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, area.x, area.y, DWORD(area.width), DWORD(area.height), 0, 0, 0,
                      UINT(area.height), scaled_.data(), &info, DIB_RGB_COLORS);
  }
  EndPaint(window_, &paint);
}

// The picture at the area's size as 32-bit pixels in the order blue, green, red.
void Win32Window::ScalePicture(const PixelRect& area) {
  const Picture scaled = SharpScaled(picture_, area.width, area.height);
  // The fourth byte of each pixel stays 0; BI_RGB does not use it.
  scaled_.assign(scaled.pixels.size() * kBytesPerPixel, 0);
  for (std::size_t i = 0; i < scaled.pixels.size(); ++i) {
    scaled_[i * kBytesPerPixel] = scaled.pixels[i].b;
    scaled_[i * kBytesPerPixel + 1] = scaled.pixels[i].g;
    scaled_[i * kBytesPerPixel + 2] = scaled.pixels[i].r;
  }
  scaledSize_ = area;
  pictureScaled_ = true;
}

// Borderless over the whole monitor and back to where the window was. Hidden
// meanwhile, so that the desktop's window manager (under Wine) takes the new
// shape as the window's first, not as a change it may undo.
void Win32Window::ToggleFullScreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  windowed_.length = sizeof windowed_;
  // Entering needs both the placement and the monitor, and gives up before anything has changed if
  // either fails. Leaving skips both calls, so the saved placement is not overwritten by the
  // full-screen one.
  if (!fullScreen_ &&
      (!GetWindowPlacement(window_, &windowed_) ||
       !GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor))) {
    return;
  }
  fullScreen_ = !fullScreen_;
  ShowWindow(window_, SW_HIDE);
  SetWindowLongPtrW(window_, GWL_STYLE, fullScreen_ ? kFullScreenStyle : kWindowedStyle);
  if (fullScreen_) {
    // The whole monitor, taskbar included, unlike the work area OpeningSize uses.
    const RECT& whole = monitor.rcMonitor;
    SetWindowPos(window_, HWND_TOP, whole.left, whole.top, whole.right - whole.left,
                 whole.bottom - whole.top, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  } else {
    SetWindowPlacement(window_, &windowed_);
    // Neither moves nor resizes: SWP_FRAMECHANGED makes Windows apply the style set above to the
    // frame.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  InvalidateRect(window_, nullptr, FALSE);
}

} // namespace

// Never returns null: a window that cannot be opened ends in the constructor's exception.
std::unique_ptr<WindowDevice> OpenWindowDevice(int step) {
  return std::make_unique<Win32Window>(step);
}

} // namespace platform
