// A machine for driving theory pages in-process: keys from a list, the
// picture kept at every beep, and keys that arrive while a beep sounds.
#pragma once

#include "graph/graph_view.h"
#include "platform/machine.h"
#include "program/program_state.h"
#include "program/session.h"
#include "support/recorded_text.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace theory_test {

using Frame = std::vector<std::uint8_t>; // colours, row after row

class PageBackend : public platform::Backend {
public:
  std::deque<platform::InputEvent> inputs;
  std::map<int, std::vector<platform::KeyCode>> keysAtBeep; // typed while beep n sounds (from 1)
  std::vector<Frame> frames;                                // the picture at each beep
  std::vector<std::set<int>> textRows;                      // rows holding text, at each beep
  int waits = 0; // how often the program found the type-ahead buffer empty
  std::function<void()> onWait;

  void AwaitInput(platform::Machine& machine) override {
    ++waits;
    if (onWait) {
      onWait();
    }
    if (inputs.empty()) {
      throw platform::ProgramExit{0};
    }
    machine.QueueInput(inputs.front());
    inputs.pop_front();
  }
  void Beep(platform::Machine& machine) override {
    Frame frame(platform::GraphicsScreen::kWidth * platform::GraphicsScreen::kHeight);
    for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
      for (int x = 0; x < platform::GraphicsScreen::kWidth; ++x) {
        frame[static_cast<std::size_t>(y * platform::GraphicsScreen::kWidth + x)] =
            machine.Graphics().Pixel(x, y);
      }
    }
    frames.push_back(std::move(frame));
    std::set<int> rows;
    for (int row = 1; row <= platform::GraphicsScreen::kRows; ++row) {
      if (!testing_support::RecordedRow(machine, row).empty()) {
        rows.insert(row);
      }
    }
    textRows.push_back(std::move(rows));
    for (const platform::KeyCode key : keysAtBeep[static_cast<int>(frames.size())]) {
      machine.QueueInput(platform::InputEvent::Key(key));
    }
  }
};

class PageMachine {
public:
  PageMachine() : machine_(backend_), session(machine_) {}

  PageBackend& backend() { return backend_; }
  platform::Machine& machine() { return machine_; }
  PageMachine& Key(platform::KeyCode code, int times = 1) {
    for (int i = 0; i < times; ++i) {
      backend_.inputs.push_back(platform::InputEvent::Key(code));
    }
    return *this;
  }
  int Pixel(int x, int y) const { return machine_.Graphics().Pixel(x, y); }
  // The colours inside text cell (row, col).
  std::set<int> CellColours(int row, int col) const {
    std::set<int> colours;
    for (int y = 16 * (row - 1); y < 16 * row; ++y) {
      for (int x = 8 * (col - 1); x < 8 * col; ++x) {
        colours.insert(Pixel(x, y));
      }
    }
    return colours;
  }

private:
  PageBackend backend_;
  platform::Machine machine_;

public:
  Session session; // fresh for each page machine
};

} // namespace theory_test
