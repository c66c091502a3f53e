/*
 * Works out the rectangle in which a new window opens. The work area of the pointer's monitor
 * comes first, since both the size and the place are measured against it; the size, frame
 * included, is then needed to centre the window. The place is moved on while another top-level
 * window of the same class has its corner close by. Nothing is kept between calls.
 */
#include "platform/window/win32/placement.h"

#include "platform/window/picture_area.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace platform {

namespace {

struct PlaceLookedAt {
  POINT place;
  LONG reach; // how close another window's corner may come
  bool taken = false;
};

BOOL CALLBACK LookAtWindow(HWND window, LPARAM lParam) {
  auto& looked = *reinterpret_cast<PlaceLookedAt*>(lParam);
  wchar_t name[std::size(kWindowClassName)] = L"";
  RECT rect{};
  if (GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 &&
      std::wstring_view(name) == kWindowClassName && GetWindowRect(window, &rect) &&
      std::abs(rect.left - looked.place.x) < looked.reach &&
      std::abs(rect.top - looked.place.y) < looked.reach) {
    looked.taken = true;
  }
  // FALSE ends the enumeration at the first window found in the way.
  return !looked.taken;
}

} // namespace

RECT WorkAreaOfPointer() {
  POINT pointer{};
  GetCursorPos(&pointer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

SIZE OpeningSize(int step, DWORD style, const RECT& work) {
  // Adjusting an empty rectangle leaves just the frame: left -8 and right 8 would mean 16 pixels
  // of frame width.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  Desktop desktop;
  desktop.usableWidth = work.right - work.left;
  desktop.usableHeight = work.bottom - work.top;
  desktop.frameWidth = frame.right - frame.left;
  desktop.frameHeight = frame.bottom - frame.top;
  // Aware of the density, the window's coordinates are pixels.
  const WindowSize size = WindowSizeFor(step > 0 ? step : WindowStepFor(desktop), 1.0);
  RECT outer{0, 0, size.width, size.height};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

POINT OpeningPlace(SIZE size, const RECT& work) {
  constexpr int kPlaces = 10;
  const LONG step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME) +
                    GetSystemMetrics(SM_CXPADDEDBORDER);
  // The maximum keeps the top left corner, and so the title bar, inside the work area when the
  // window is larger than it. The reach is half a step: with a step of 31 it is 15, so a window
  // exactly one step away doesn't block the place.
  PlaceLookedAt looked{{std::max(work.left, work.left + (work.right - work.left - size.cx) / 2),
                        std::max(work.top, work.top + (work.bottom - work.top - size.cy) / 2)},
                       std::max<LONG>(1, step / 2)};
  // Bounded, so many open windows can't push the place on forever; after ten taken places the next
  // one is used unchecked.
  for (int i = 0; i < kPlaces; ++i) {
    looked.taken = false;
    EnumWindows(&LookAtWindow, reinterpret_cast<LPARAM>(&looked));
    if (!looked.taken) {
      break;
    }
    looked.place.x += step;
    looked.place.y += step;
  }
  return looked.place;
}

} // namespace platform
