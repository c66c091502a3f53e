// The list of keys F1 shows over the screen, the same in the window and in
// the page: the keys of the screen on show as its legend gives them, then
// the keys the window or the page keeps for itself.
#pragma once

#include "platform/command_key.h"

#include <span>
#include <string>
#include <vector>

namespace platform {

struct KeyListRow {
  std::string keys; // captions in code-page bytes: "m, Esc"
  std::string help; // code-page bytes; a '\n' starts a line that continues it
};

struct KeyList {
  std::vector<KeyListRow> screen; // what the program's screen takes
  std::vector<KeyListRow> own;    // what the window or the page takes before it
};

// A key without a text of its own does what the key before it does, and
// shares its row ("Esc" beside "m").
KeyList KeyListOf(std::span<const CommandKey> screenKeys, std::span<const KeyListRow> ownKeys);

// Alt+Enter, kept by the window and by the page alike.
KeyListRow FullScreenKey();

// The picture key: Ctrl+F5 in the window, F2 in the page (which no browser takes).
KeyListRow WindowPictureKey();
KeyListRow PagePictureKey();

} // namespace platform
