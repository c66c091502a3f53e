// A command key of the screen on show, as the program's own command tables
// give it, so that a backend can offer it: the page's on-screen keys and
// their legend.
#pragma once

#include "platform/keys.h"

#include <string>

namespace platform {

struct CommandKey {
  KeyCode key;       // the key a press of it stands for
  std::string label; // the caption of its on-screen key
  // What it does, in code-page bytes; a '\n' starts a line that continues it.
  std::string help;
  bool printsSheet = false; // the command that prints the result sheet
  // A few words for a compact legend, in code-page bytes; empty: help says it briefly.
  std::string brief = {};
};

} // namespace platform
