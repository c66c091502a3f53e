// The page's input as the browser reports it, and the same key codes and
// mouse cells the window gives for it.
#pragma once

#include "platform/input_event.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// One input as the page's script hands it over (laid out for it to fill in).
struct PageInput {
  // Command: an on-screen key of the screen's command keys, keyCode its key.
  // Picture: the picture key, which the program never gets.
  enum Kind : std::int32_t {
    Key = 0,
    Text = 1,
    Press = 2,
    Release = 3,
    Move = 4,
    Command = 5,
    Picture = 6
  };
  enum Flag : std::int32_t { Shift = 1, Alt = 2, Shortcut = 4 };
  std::int32_t kind = Key;
  std::int32_t row = 0; // text cell of a mouse or touch input, from 1
  std::int32_t col = 0;
  std::int32_t flags = 0; // Alt: without Ctrl or AltGr; Shortcut: Ctrl alone or Meta
  char key[40] = {};      // KeyboardEvent.key, or one typed character, UTF-8
  char code[24] = {};     // KeyboardEvent.code, the key's place on the keyboard
  std::int32_t keyCode = 0;
};

// The key codes of a key event: none for keys the program does not use.
std::optional<KeyCode> KeyOfPageKey(std::string_view key, std::string_view code, int flags);

// The keys typed as text by the device's own keyboard: characters outside
// the code page are dropped.
std::vector<KeyCode> KeysOfText(std::string_view utf8);

// What the machine gets for one page input, in order (nothing for the picture key).
std::vector<InputEvent> InputsOf(const PageInput& input);

} // namespace platform
