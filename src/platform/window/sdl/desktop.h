// The desktop an SDL window opens on: the display the user looks at, its
// usable area, the frame around a window.
#pragma once

#include "platform/window/picture_area.h"

#include <SDL.h>

namespace platform {

// SDL's video, started in the C locale's input method; false as SDL fails.
bool InitVideo();

// The display the pointer is on, where the user looks.
int DisplayOfPointer();

Desktop DesktopOf(int display, SDL_Window* window);

// The desktop frames a shown window a moment later, and never without a
// window manager: waited for only where the frame decides the step.
void AwaitFrame(SDL_Window* window);

} // namespace platform
