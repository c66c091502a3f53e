#include "tasks/intersect/intersection_command_loop.h"

#include "graph/graph_commands.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"

namespace {

constexpr int kMaxScale = 135;
constexpr int kScaleStep = 5;
// Above the smallest scale, so that "k" never goes below 5.
constexpr int kShrinkAbove = 6;

} // namespace

Transfer IntersectionCommandLoop(const std::function<void()>& redraw, Entry restart) {
  ProgramState& s = state();
  for (;;) {
    ContinuePrompt(28, 50);
    const std::string& key = s.lastKey;
    if (key == "m" || key == "\x1B") {
      return Transfer::ToMainMenu();
    }
    if (key == "g") {
      if (s.scale < kMaxScale) {
        s.scale += kScaleStep;
      }
    } else if (key == "k") {
      if (s.scale > kShrinkAbove) {
        s.scale -= kScaleStep;
      }
    } else if (key == "r") {
      ToggleGrid();
    } else {
      return Transfer::To(restart);
    }
    redraw();
  }
}
