// The headless backend: input from a script, snapshots on request, no sound.
#pragma once

#include "platform/backend.h"
#include "platform/play_script.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class PlayBackend : public Backend {
public:
  PlayBackend(std::vector<ScriptStep> steps, std::string outDir);
  void AwaitInput(Machine& machine) override;
  void Beep(Machine&) override {}

private:
  std::vector<ScriptStep> steps_;
  std::string outDir_;
  std::size_t step_ = 0;
  std::size_t input_ = 0; // inputs of steps_[step_] handed over, all times counted
};

} // namespace platform
