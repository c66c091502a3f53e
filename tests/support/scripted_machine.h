// A machine fed from a list of inputs, for driving screens in tests; when the
// inputs are used up the program ends as in the play mode.
#pragma once

#include "platform/machine.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

class ScriptedBackend : public platform::Backend {
public:
  std::deque<platform::InputEvent> inputs;
  // The screen's command keys at each wait, the last one's at the end of the inputs.
  std::vector<std::vector<platform::CommandKey>> keysAtWaits;
  std::vector<std::string> taskTitlesAtWaits; // the machine's, likewise
  // Looks at the machine as it waits when the inputs are used up.
  std::function<void(const platform::Machine&)> whenUsedUp;
  void AwaitInput(platform::Machine& machine) override {
    const auto keys = machine.CommandKeys();
    keysAtWaits.emplace_back(keys.begin(), keys.end());
    taskTitlesAtWaits.push_back(machine.TaskTitle());
    if (inputs.empty()) {
      if (whenUsedUp) {
        whenUsedUp(machine);
      }
      throw platform::ProgramExit{0};
    }
    machine.QueueInput(inputs.front());
    inputs.pop_front();
  }
  void Beep(platform::Machine&) override {}
  // Every sound started and every caption shown, in order.
  std::vector<platform::Sound> sounds;
  std::vector<std::string> captions;
  void Play(platform::Machine&, const platform::Sound& sound) override { sounds.push_back(sound); }
  void CaptionChanged(platform::Machine& machine) override {
    captions.push_back(machine.Caption());
  }
};

class ScriptedMachine {
public:
  ScriptedMachine() : machine_(backend_) {}

  platform::Machine& machine() { return machine_; }
  const platform::Machine& machine() const { return machine_; }
  ScriptedMachine& Key(platform::KeyCode code, int times = 1) {
    for (int i = 0; i < times; ++i) {
      backend_.inputs.push_back(platform::InputEvent::Key(code));
    }
    return *this;
  }
  ScriptedMachine& Type(std::string_view codePageText) {
    for (const char c : codePageText) {
      Key(platform::KeyOfChar(static_cast<unsigned char>(c)));
    }
    return *this;
  }
  ScriptedMachine& Click(int row, int col) {
    using Kind = platform::InputEvent::Kind;
    backend_.inputs.push_back(platform::InputEvent::Mouse(Kind::MousePress, row, col));
    backend_.inputs.push_back(platform::InputEvent::Mouse(Kind::MouseRelease, row, col));
    return *this;
  }
  ScriptedMachine& Drag(int row, int col, int row2, int col2) {
    using Kind = platform::InputEvent::Kind;
    backend_.inputs.push_back(platform::InputEvent::Mouse(Kind::MousePress, row, col));
    backend_.inputs.push_back(platform::InputEvent::Mouse(Kind::MouseMove, row2, col2));
    backend_.inputs.push_back(platform::InputEvent::Mouse(Kind::MouseRelease, row2, col2));
    return *this;
  }
  bool InputsLeft() const { return !backend_.inputs.empty(); }
  const std::vector<platform::Sound>& Sounds() const { return backend_.sounds; }
  void WhenUsedUp(std::function<void(const platform::Machine&)> look) {
    backend_.whenUsedUp = std::move(look);
  }
  const std::vector<std::string>& Captions() const { return backend_.captions; }
  // The command keys of the screen where the inputs ran out.
  const std::vector<platform::CommandKey>& KeysAtLastWait() const {
    return backend_.keysAtWaits.back();
  }
  // The task the machine named there (UTF-8).
  const std::string& TaskTitleAtLastWait() const { return backend_.taskTitlesAtWaits.back(); }

  // The characters of a text-mode row from col, count cells long.
  std::string TextAt(int row, int col, int count) const {
    std::string text;
    for (int c = col; c < col + count; ++c) {
      text += static_cast<char>(machine_.Text().At(row, c).ch);
    }
    return text;
  }
  int AttrAt(int row, int col) const { return machine_.Text().At(row, col).attr; }

private:
  ScriptedBackend backend_;
  platform::Machine machine_;
};

} // namespace testing_support
