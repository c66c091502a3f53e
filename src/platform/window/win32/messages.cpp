// The window's messages: keys by their virtual keys and typed characters,
// the pointer in text cells, the close button.
#include "platform/window/win32/keys.h"
#include "platform/window/win32/window.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {

namespace {

// The bit of a key message that says Alt was held as the key went down.
constexpr LPARAM kAltDown = LPARAM(1) << 29;

// Converts one UTF-16 unit, which needs at most three bytes in UTF-8, so the buffer has room:
// U+00E4 gives the two bytes C3 A4. The length 1 is passed, so no terminating null is counted. A
// failed conversion returns 0 and becomes an empty string.
std::string Utf8Of(wchar_t character) {
  char bytes[8];
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, &character, 1, bytes, sizeof bytes, nullptr, nullptr);
  return std::string(bytes, static_cast<std::size_t>(std::max(0, length)));
}

// The high bit says the key is down; the low bit is only the toggle state. GetKeyState answers as
// of the message being handled, so a modifier released since then still counts for its key.
bool Pressed(int virtualKey) {
  return (GetKeyState(virtualKey) & 0x8000) != 0;
}

Win32Modifiers CurrentModifiers() {
  return {Pressed(VK_SHIFT), Pressed(VK_CONTROL), Pressed(VK_LMENU)};
}

} // namespace

// Runs the message loop once: sleeps only if nothing is queued, then dispatches all that is there.
// Handle fills inputs_ on the way. The result may be empty, after a timeout or when only messages
// such as WM_PAINT came.
std::vector<WindowInput> Win32Window::Wait(int timeoutMs) {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    // A negative timeout waits without end. MWMO_INPUTAVAILABLE also wakes for input that the peek
    // above has already seen but left in the queue.
    MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs < 0 ? INFINITE : DWORD(timeoutMs),
                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Posts the WM_CHAR of a key press to the queue, so this same loop fetches it; without it no
    // text would arrive.
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return std::exchange(inputs_, {});
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // CreateWindowExW passes the object along and sends messages before it returns, so window_ is
  // set here, before Handle needs it. Messages without a stored object, before this one or after
  // the destructor has cleared the pointer, get the default treatment.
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
    // Only reported: DefWindowProcW would destroy the window here, but that is left to the
    // destructor.
    inputs_.push_back({WindowInput::Kind::Close, {}, {}});
    return 0;
  case WM_PAINT:
    Paint();
    return 0;
  case WM_ERASEBKGND:
    return 1; // the picture and its black bars cover everything
  case WM_DPICHANGED: {
    // Windows suggests a rectangle that suits the new monitor's density; the size change then
    // brings a repaint.
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  }
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
    if (HandleKey(static_cast<unsigned>(wParam), (lParam & kAltDown) != 0)) {
      return 0;
    }
    break;
  case WM_SYSKEYUP:
    // The default treatment of these releases would start the menu mode, which takes the next key
    // away from the program.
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
  // Both commands are asked for before KeyOfVirtualKey, so their keys never reach the program as
  // input.
  if (SavesPicture(virtualKey, modifiers)) {
    inputs_.push_back({WindowInput::Kind::SavePicture, {}, {}});
    return true;
  }
  // altDown comes from the message and covers either Alt, while modifiers.leftAlt knows only the
  // left one.
  if (TogglesFullScreen(virtualKey, altDown)) {
    ToggleFullScreen();
    return true;
  }
  if (const auto code = KeyOfVirtualKey(virtualKey, modifiers)) {
    Add(InputEvent::Key(*code));
    return true;
  }
  return virtualKey == VK_MENU;
}

void Win32Window::HandleMouse(UINT message, LPARAM lParam) {
  using Kind = InputEvent::Kind;
  RECT client{};
  GetClientRect(window_, &client);
  PointerSpace space{client.right, client.bottom, client.right, client.bottom, picture_.height};
  // The halves are signed: with the pointer captured 5 pixels left of the window, LOWORD gives
  // 65531, which the cast turns back into -5.
  const auto cell = CellUnderPointer(space, static_cast<short>(LOWORD(lParam)),
                                     static_cast<short>(HIWORD(lParam)));
  // The capture keeps moves and the release coming when the pointer leaves the window. It is set
  // and released before the cell is checked, so that a release beside the picture ends it too.
  if (message == WM_LBUTTONDOWN) {
    SetCapture(window_);
  } else if (message == WM_LBUTTONUP) {
    ReleaseCapture();
  }
  if (!cell) {
    return;
  }
  if (message == WM_MOUSEMOVE) {
    // Moves count only while dragging, and only when they reach another cell, so small movements
    // don't flood the input.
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

} // namespace platform
