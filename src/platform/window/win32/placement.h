// Where the window opens and how large: on the monitor the pointer is on,
// at the largest whole step that fits its work area, centred there.
#pragma once

#include <windows.h>

namespace platform {

// The window class both programs' windows have.
inline constexpr wchar_t kWindowClassName[] = L"PX10Window";

RECT WorkAreaOfPointer();
// The window's size for the step (0: the largest whole step that fits the
// work area), its frame of that style added.
SIZE OpeningSize(int step, DWORD style, const RECT& work);
// Centred on the work area; where a window of PX10 (or its installer) stands
// already, one title bar further down and to the right, so that a second
// window never hides the first.
POINT OpeningPlace(SIZE size, const RECT& work);

} // namespace platform
