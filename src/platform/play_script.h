// Input scripts of the headless play mode.
#pragma once

#include "platform/input_event.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct ScriptStep {
  int line = 0;
  std::vector<InputEvent> inputs; // handed over one at a time
  std::string snapName;           // set for a snap step, which has no inputs
};

// A script that cannot be run; what() reads "SCRIPT:LINE: message".
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

std::vector<ScriptStep> ParseScript(const std::string& text, const std::string& scriptName);
std::vector<ScriptStep> LoadScript(const std::string& path);

} // namespace platform
