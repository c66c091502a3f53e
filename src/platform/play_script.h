// Input scripts of the headless play mode.
#pragma once

#include "platform/input_event.h"

#include <cstddef>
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

std::vector<ScriptStep> ParseScript(const std::string& text, const std::string& scriptName);
std::vector<ScriptStep> LoadScript(const std::string& path);

} // namespace platform
