#include "graph/graph_commands.h"

#include "graph/coordinate_system.h"
#include "graph/graph_screen.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "print/result_sheet.h"
#include "screen/screen_routines.h"

namespace {

void RecallCommand(char /*key*/) {
  const GraphState& g = graphState();
  if (g.stored) {
    PlotParabola(g.view, *g.stored);
  } else {
    platform::machine().Beep();
    StoreCommand('z');
  }
}

// In the order of the key help.
constexpr GraphCommand kQuadraticCommands[] = {
    kMenuCommand,
    kEscCommand,
    kZoomInCommand,
    kZoomOutCommand,
    {'d', "d", "Ausdrucken eines Ergebnisblattes\n(Nur in bestimmten Programmteilen möglich !)"_cp,
     [](char) { PrintResultSheet(); }, After::Wait, true},
    kGridCommand,
    {'s', "s", "Speichern der aktuellen Funktion"_cp, StoreCommand, After::Wait},
    {'c', "c", "Speicher wieder löschen"_cp, StoreCommand, After::Wait},
    {'z', "z", "gespeicherte Funktion einzeichnen"_cp, RecallCommand, After::Wait},
};

} // namespace

void DrawGraphPanel(int originX, int originY, int colourScheme) {
  GraphView& view = graphState().view;
  view.originX = originX;
  view.originY = originY;
  view.colourScheme = colourScheme;
  DrawCoordinateSystem(view);
}

void RedrawGraph() {
  const GraphState& g = graphState();
  DrawCoordinateSystem(g.view);
  PlotParabola(g.view, g.cur);
}

void StoreCommand(char key) {
  GraphState& g = graphState();
  auto& pc = platform::machine();
  pc.Locate(28, 7);
  DrawShadowFrame(42, 430, 218, 20);
  if (key == 'c') {
    pc.Print("Speicher ist wieder leer !"_cp);
    g.stored.reset();
  } else if (key == 'z') {
    pc.Print("Keine Funktion gespeichert"_cp);
  } else {
    pc.Print("Funktion ist gespeichert !"_cp);
    g.stored = g.cur;
  }
  pc.NewLine();
}

std::span<const GraphCommand> QuadraticCommands() {
  return kQuadraticCommands;
}

Transfer GraphCommandLoop(Entry restart) {
  return RunGraphScreen({WaitAtContinuePrompt, RedrawGraph, restart, kQuadraticCommands});
}
