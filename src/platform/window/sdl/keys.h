// Which PC key an SDL key is in the window; where the picture goes and which
// cell the pointer is over come from picture_area.h. Pure functions, so
// that they are checked without a window.
#pragma once

#include "platform/keys.h"
#include "platform/window/picture_area.h"

#include <SDL_keycode.h>
#include <cstdint>
#include <optional>

namespace platform {

// The PC key of a key pressed in the window, or nothing where a text input
// event brings the character (printable keys, the keypad with Num Lock).
std::optional<KeyCode> KeyOfSdlKey(SDL_Keycode sym, std::uint16_t mod);

// Alt+Enter switches full screen on and off.
bool TogglesFullScreen(SDL_Keycode sym, std::uint16_t mod);

// Ctrl+F5 saves the picture (the screenshot key of DOS emulators).
bool SavesPicture(SDL_Keycode sym, std::uint16_t mod);

} // namespace platform
