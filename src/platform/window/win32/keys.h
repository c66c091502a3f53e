// Which PC key a key pressed in the Windows window is: by its virtual key,
// the same whatever the keyboard layout. Characters (letters, digits, signs,
// umlauts, AltGr's and the keypad's with Num Lock) come as WM_CHAR instead.
#pragma once

#include "platform/keys.h"

#include <optional>

namespace platform {

struct Win32Modifiers {
  bool shift = false;
  bool control = false; // either Ctrl, or the Ctrl that AltGr brings
  bool leftAlt = false;
};

std::optional<KeyCode> KeyOfVirtualKey(unsigned virtualKey, Win32Modifiers modifiers);

// Alt+Enter switches full screen on and off (either Alt, either Enter).
bool TogglesFullScreen(unsigned virtualKey, bool alt);

// Ctrl+F5 saves the picture (the screenshot key of DOS emulators).
bool SavesPicture(unsigned virtualKey, Win32Modifiers modifiers);

// Whether a WM_CHAR character is one to type: not the control characters
// that Enter, Esc, Tab, Backspace and Ctrl+letters bring beside their keys.
bool IsTypedCharacter(wchar_t character);

} // namespace platform
