// The window on Windows: drawn with GDI from a picture scaled in memory, the
// tone through the wave output. Aware of each monitor's pixel density (the
// program's manifest says so), so that nothing scales the picture again
// behind our back.
#include "platform/window/win32/window.h"

#include "platform/wide_text.h"
#include "platform/window/sharp_scaling.h"
#include "platform/window/win32/placement.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFullScreenStyle = WS_POPUP;
constexpr int kBytesPerPixel = 4;
// Both programs' icon among their resources (program.rc.in).
constexpr int kProgramIcon = 1;

} // namespace

Win32Window::Win32Window(int step, const std::string& title) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &Win32Window::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.lpszClassName = kWindowClassName;
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw std::runtime_error("cannot open the window (error " + std::to_string(GetLastError()) +
                             "); --play runs without a window");
  }
  const RECT work = WorkAreaOfPointer();
  const SIZE size = OpeningSize(step, kWindowedStyle, work);
  const POINT place = OpeningPlace(size, work);
  window_ = CreateWindowExW(0, kWindowClassName, WideOf(title).c_str(), kWindowedStyle, place.x,
                            place.y, size.cx, size.cy, nullptr, nullptr, instance, this);
  if (window_ == nullptr) {
    throw std::runtime_error("cannot open the window (error " + std::to_string(GetLastError()) +
                             "); --play runs without a window");
  }
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
}

Win32Window::~Win32Window() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void Win32Window::SetTitle(const std::string& utf8) {
  SetWindowTextW(window_, WideOf(utf8).c_str());
}

void Win32Window::Show(const Picture& picture) {
  picture_ = picture;
  pictureScaled_ = false;
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

void Win32Window::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  RECT client{};
  GetClientRect(window_, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (!picture_.pixels.empty()) {
    const PixelRect area = PictureAreaIn(client.right, client.bottom);
    if (!pictureScaled_ || scaledSize_.width != area.width || scaledSize_.height != area.height) {
      ScalePicture(area);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = area.width;
    info.bmiHeader.biHeight = -area.height; // top-down
    info.bmiHeader.biPlanes = 1;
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
  if (!fullScreen_ &&
      (!GetWindowPlacement(window_, &windowed_) ||
       !GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor))) {
    return;
  }
  fullScreen_ = !fullScreen_;
  ShowWindow(window_, SW_HIDE);
  SetWindowLongPtrW(window_, GWL_STYLE, fullScreen_ ? kFullScreenStyle : kWindowedStyle);
  if (fullScreen_) {
    const RECT& whole = monitor.rcMonitor;
    SetWindowPos(window_, HWND_TOP, whole.left, whole.top, whole.right - whole.left,
                 whole.bottom - whole.top, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  } else {
    SetWindowPlacement(window_, &windowed_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  InvalidateRect(window_, nullptr, FALSE);
}

std::unique_ptr<WindowDevice> OpenWindowDevice(int step, const std::string& title) {
  return std::make_unique<Win32Window>(step, title);
}

} // namespace platform
