// Input scripts of the headless play mode.
#pragma once

#include "platform/input_event.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct ScriptStep {
  int line = 0;
  // Handed over one at a time, the whole list `times` times: a key count stays
  // a count, so memory does not grow with it.
  std::vector<InputEvent> inputs;
  int times = 1;
  std::string snapName; // set for a snap step, which has no inputs
};

// A script that cannot be run; what() reads "SCRIPT:LINE: message".
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Far beyond any hand-written script; keeps an endless device from filling memory.
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

// A script checked line by line when it is made, then read again a step at a
// time as the program asks for input: memory holds the text, not its steps.
class PlayScript {
public:
  // Throws ScriptError for the first line that cannot be run.
  PlayScript(std::string text, std::string scriptName);
  // The next step from the start on; nullopt at the end.
  std::optional<ScriptStep> Next();

private:
  std::string text_;
  std::string name_;
  std::size_t position_ = 0;
  int line_ = 0;
};

PlayScript LoadScript(const std::string& path);

} // namespace platform
