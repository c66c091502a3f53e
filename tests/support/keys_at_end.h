// What the screen where the inputs run out hands its backend as its keys,
// checked in a process of its own: a screen left by the end of the inputs
// keeps its dialog open for the next run in the same process.
#pragma once

#include "platform/codepage.h"
#include "support/scripted_machine.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct KeysAtEnd {
  std::vector<std::string> labels; // UTF-8, in order
  std::string firstHelp;           // UTF-8
};

inline std::vector<std::string> LabelsOf(const std::vector<platform::CommandKey>& keys) {
  std::vector<std::string> labels;
  for (const auto& key : keys) {
    labels.push_back(platform::ToUtf8(key.label));
  }
  return labels;
}

// Runs the program on the inputs, then exits with 0 when the last screen's
// keys are those expected, else with 1 after saying what they were. For
// EXPECT_EXIT(..., testing::ExitedWithCode(0), "").
[[noreturn]] inline void ExitWhetherKeysAre(const std::function<void(ScriptedMachine&)>& inputs,
                                            const std::function<void(platform::Machine&)>& program,
                                            const KeysAtEnd& expected) {
  ScriptedMachine pc;
  inputs(pc);
  try {
    program(pc.machine());
  } catch (const platform::ProgramExit&) {
  }
  const auto& keys = pc.KeysAtLastWait();
  const KeysAtEnd got{LabelsOf(keys), keys.empty() ? "" : platform::ToUtf8(keys.front().help)};
  if (got.labels != expected.labels || got.firstHelp != expected.firstHelp) {
    std::string labels;
    for (const auto& label : got.labels) {
      labels += label + " ";
    }
    std::fprintf(stderr, "keys %s; first: %s\n", labels.c_str(), got.firstHelp.c_str());
    std::exit(1);
  }
  std::exit(0);
}

} // namespace testing_support
