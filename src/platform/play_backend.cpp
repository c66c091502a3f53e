/*
 * Plays a script: each AwaitInput call queues one input and returns, and step_ and input_ keep the
 * place for the next call. Snapshots are written on the way to the next input. The run ends by
 * throwing ProgramExit.
 */
#include "platform/play_backend.h"

#include "platform/machine.h"
#include "platform/snapshot.h"

#include <iostream>

namespace platform {

PlayBackend::PlayBackend(std::vector<ScriptStep> steps, std::string outDir)
    : steps_(std::move(steps)), outDir_(std::move(outDir)) {}

void PlayBackend::AwaitInput(Machine& machine) {
  for (; step_ < steps_.size(); ++step_, input_ = 0) {
    const ScriptStep& step = steps_[step_];
    const std::size_t count = step.inputs.size();
    if (input_ < count * static_cast<std::size_t>(step.times)) {
      // Two inputs with times 3 go out as 0, 1, 0, 1, 0, 1.
      machine.QueueInput(step.inputs[input_++ % count]);
      return;
    }
    if (!step.snapName.empty()) {
      if (!WriteSnapshot(machine, outDir_, step.snapName)) {
        std::cerr << "cannot write the snapshot " << outDir_ << "/" << step.snapName << "\n";
        throw ProgramExit{1};
      }
    }
  }
  throw ProgramExit{0};
}

} // namespace platform
