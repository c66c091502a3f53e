// The headless backend: input from a script, snapshots on request, no sound.
#pragma once

#include "platform/backend.h"
#include "platform/headless/play_script.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class PlayBackend : public Backend {
public:
  PlayBackend(PlayScript script, std::string outDir);
  void AwaitInput(Machine& machine) override;
  void Beep(Machine&) override {}

private:
  PlayScript script_;
  std::string outDir_;
  std::optional<ScriptStep> step_; // the step being handed over
  std::size_t input_ = 0;          // its inputs handed over, all times counted
};

} // namespace platform
