#include "graph/graph_commands.h"

#include "graph/coordinate_system.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "print/result_sheet.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"

namespace {

constexpr int kMaxScale = 135;
constexpr int kScaleStep = 5;
// Above the smallest scale, so that "k" never goes below 5.
constexpr int kShrinkAbove = 6;

void Redraw() {
  const ProgramState& s = state();
  DrawCoordinateSystem(s.originX, s.originY, s.colourScheme, s.scale, s.gridFlag);
  PlotParabola(s.originX, s.originY, s.colourScheme, s.scale, s.curA, s.curB, s.curC);
}

} // namespace

void DrawGraphPanel(int originX, int originY, int colourScheme) {
  ProgramState& s = state();
  s.originX = originX;
  s.originY = originY;
  s.colourScheme = colourScheme;
  DrawCoordinateSystem(s.originX, s.originY, s.colourScheme, s.scale, s.gridFlag);
}

void ZoomCommand() {
  ProgramState& s = state();
  if (s.lastKey == "g" && s.scale < kMaxScale) {
    s.scale += kScaleStep;
  } else if (s.lastKey == "k" && s.scale > kShrinkAbove) {
    s.scale -= kScaleStep;
  }
}

void ToggleGrid() {
  const bool on = state().gridFlag == "j";
  state().gridFlag = on ? 'n' : 'j';
}

void StoreCommand() {
  ProgramState& s = state();
  auto& pc = platform::machine();
  pc.Locate(28, 7);
  DrawShadowFrame(42, 430, 218, 20);
  if (s.lastKey == "c") {
    pc.Print("Speicher ist wieder leer !"_cp);
    s.storedFlag = 0;
  } else if (s.lastKey == "z") {
    pc.Print("Keine Funktion gespeichert"_cp);
  } else {
    pc.Print("Funktion ist gespeichert !"_cp);
    s.storedFlag = 1;
    s.storedA = s.curA;
    s.storedB = s.curB;
    s.storedC = s.curC;
  }
  pc.NewLine();
}

GraphOutcome GraphCommandLoop() {
  ProgramState& s = state();
  for (;;) {
    ContinuePrompt(28, 50);
    const std::string& key = s.lastKey;
    if (key == "m" || key == "\x1B") {
      return GraphOutcome::MainMenu;
    }
    if (key == "d") {
      PrintResultSheet();
    } else if (key == "g" || key == "k") {
      ZoomCommand();
      Redraw();
    } else if (key == "r") {
      ToggleGrid();
      Redraw();
    } else if (key == "s" || key == "c") {
      StoreCommand();
    } else if (key == "z") {
      if (s.storedFlag == 1) {
        PlotParabola(s.originX, s.originY, s.colourScheme, s.scale, s.storedA, s.storedB,
                     s.storedC);
      } else {
        platform::machine().Beep();
        StoreCommand();
      }
    } else {
      return GraphOutcome::RestartTask;
    }
  }
}

Transfer RunGraphCommands(Entry restart) {
  return GraphCommandLoop() == GraphOutcome::RestartTask ? Transfer::To(restart)
                                                         : Transfer::ToMainMenu();
}
