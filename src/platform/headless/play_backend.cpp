/*
 * Hands the machine one scripted input per call and takes the next step only when the current one
 * is used up. A snapshot is therefore written when the program waits again, after it has taken the
 * inputs before it.
 */
#include "platform/headless/play_backend.h"

#include "platform/headless/snapshot.h"
#include "platform/machine.h"

#include <iostream>

namespace platform {

PlayBackend::PlayBackend(PlayScript script, std::string outDir)
    : script_(std::move(script)), outDir_(std::move(outDir)) {}

void PlayBackend::AwaitInput(Machine& machine) {
  for (;;) {
    if (step_) {
      const std::size_t count = step_->inputs.size();
      if (input_ < count * static_cast<std::size_t>(step_->times)) {
        // Two inputs with times 3 give the indices 0, 1, 0, 1, 0, 1.
        machine.QueueInput(step_->inputs[input_++ % count]);
        return;
      }
      if (!step_->snapName.empty() && !WriteSnapshot(machine, outDir_, step_->snapName)) {
        std::cerr << "cannot write the snapshot " << outDir_ << "/" << step_->snapName << "\n";
        throw ProgramExit{1};
      }
    }
    step_ = script_.Next();
    input_ = 0;
    if (!step_) {
      throw ProgramExit{0};
    }
  }
}

} // namespace platform
