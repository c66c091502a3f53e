#include "program/graph_screen.h"

#include "graph/trace/graph_trace.h"
#include "platform/machine.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The machine names the task while its graph screen is on show.
class TitleShown {
public:
  TitleShown(platform::Machine& pc, const std::string& title) : pc_(pc) { pc_.SetTaskTitle(title); }
  ~TitleShown() { pc_.SetTaskTitle(""); }
  TitleShown(const TitleShown&) = delete;
  TitleShown& operator=(const TitleShown&) = delete;

private:
  platform::Machine& pc_;
};

// Any key that is no command starts the task again: Enter stands for them.
platform::CommandKey RestartKey() {
  return {platform::key::kEnter, "neu", std::string("andere Taste: die Aufgabe neu"_cp), false,
          std::string("Aufgabe neu (jede andere Taste)"_cp)};
}

} // namespace

std::vector<platform::CommandKey> CommandKeysOf(std::span<const GraphCommand> commands) {
  std::vector<platform::CommandKey> keys;
  for (const GraphCommand& c : commands) {
    // A control character makes no key code of its own; Esc is the only one here.
    const platform::KeyCode code = c.key == kEscChar
                                       ? platform::key::kEsc
                                       : platform::KeyOfChar(static_cast<unsigned char>(c.key));
    keys.push_back(
        {code, std::string(c.label), std::string(c.help), c.printsSheet, std::string(c.brief)});
  }
  return keys;
}

void ZoomAct(Session& s, char key) {
  Zoom(s.machine, s.graph.view, key);
}

void GridAct(Session& s, char /*key*/) {
  GridCommand(s.machine, s.graph.view);
}

std::string WaitAtContinuePrompt(platform::Machine& pc) {
  return ContinuePrompt(pc, 28, 50);
}

Transfer RunGraphScreen(Session& s, const GraphScreen& screen) {
  std::vector<platform::CommandKey> keys = CommandKeysOf(screen.commands);
  if (screen.curves) {
    keys.push_back(TraceStartKey());
  }
  keys.push_back(RestartKey());
  const kit::ShownKeys shown(s.machine, std::move(keys));
  const TitleShown title(s.machine, s.taskTitle);
  // No description is left behind for the screen that follows.
  s.machine.DescribePicture(screen.describe);
  const std::unique_ptr<platform::Machine, void (*)(platform::Machine*)> described(
      &s.machine, [](platform::Machine* pc) { pc->DescribePicture(nullptr); });
  const std::string traceKey = KeyText(kTraceKey);
  std::optional<std::string> endedTrace; // the key that ended the trace, still to act on
  for (;;) {
    const std::string key =
        endedTrace ? *std::exchange(endedTrace, std::nullopt) : screen.waitKey(s.machine);
    if (screen.curves && key == traceKey) {
      const std::vector<TraceCurve> curves = screen.curves();
      if (!curves.empty()) {
        endedTrace = RunTrace(s.machine, s.graph.view, curves);
        continue;
      }
    }
    const auto command =
        std::find_if(screen.commands.begin(), screen.commands.end(),
                     [&key](const GraphCommand& c) { return key.size() == 1 && key[0] == c.key; });
    if (command == screen.commands.end()) {
      return Transfer::To(screen.restart);
    }
    if (command->act) {
      command->act(s, command->key);
    }
    if (command->after == After::MainMenu) {
      return Transfer::ToMainMenu();
    }
    if (command->after == After::Redraw) {
      screen.redraw();
    }
  }
}
