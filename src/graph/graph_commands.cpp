#include "graph/graph_commands.h"

#include "graph/coordinate_system.h"
#include "graph/graph_description.h"
#include "graph/graph_screen.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "print/result_sheet.h"
#include "screen/screen_routines.h"

namespace {

void RecallCommand(Session& s, char /*key*/) {
  GraphState& g = s.graph;
  if (g.stored) {
    PlotParabola(s.machine.Graphics(), g.view, *g.stored);
    g.storedShown = true;
    s.machine.Announce("Gespeicherte Funktion eingezeichnet: " + ParabolaText(*g.stored) + ".");
  } else {
    s.machine.Beep();
    StoreCommand(s, 'z');
  }
}

// In the order of the key help.
constexpr GraphCommand kQuadraticCommands[] = {
    kMenuCommand,
    kEscCommand,
    kZoomInCommand,
    kZoomOutCommand,
    {'d', "d", "Ausdrucken eines Ergebnisblattes\n(Nur in bestimmten Programmteilen möglich !)"_cp,
     "Ergebnisblatt drucken", [](Session& s, char) { PrintResultSheet(s.program); }, After::Wait,
     true},
    kGridCommand,
    {'s', "s", "Speichern der aktuellen Funktion"_cp, "Funktion speichern", StoreCommand,
     After::Wait},
    {'c', "c", "Speicher wieder löschen"_cp, "Speicher löschen"_cp, StoreCommand, After::Wait},
    {'z', "z", "gespeicherte Funktion einzeichnen"_cp, "gespeicherte einzeichnen", RecallCommand,
     After::Wait},
};

} // namespace

void DrawGraphPanel(platform::GraphicsScreen& screen, GraphView& view, int originX, int originY,
                    int colourScheme) {
  view.originX = originX;
  view.originY = originY;
  view.colourScheme = colourScheme;
  DrawCoordinateSystem(screen, view);
}

void RedrawGraph(Session& s) {
  s.graph.storedShown = false;
  DrawCoordinateSystem(s.machine.Graphics(), s.graph.view);
  PlotParabola(s.machine.Graphics(), s.graph.view, s.graph.cur);
}

void StoreCommand(Session& s, char key) {
  GraphState& g = s.graph;
  auto& pc = s.machine;
  pc.Locate(28, 7);
  DrawShadowFrame(s.machine, 42, 430, 218, 20);
  std::string_view said;
  if (key == 'c') {
    said = "Speicher ist wieder leer !"_cp;
    g.stored.reset();
  } else if (key == 'z') {
    said = "Keine Funktion gespeichert"_cp;
  } else {
    said = "Funktion ist gespeichert !"_cp;
    g.stored = g.cur;
  }
  pc.Print(said);
  pc.NewLine();
  pc.Announce(std::string(said));
}

void DrawQuadraticGraph(Session& s, const PanelPlace& place, const Parabola& f) {
  DrawGraphPanel(s.machine.Graphics(), s.graph.view, place.originX, place.originY,
                 place.colourScheme);
  s.graph.cur = f;
  s.graph.storedShown = false;
  PlotParabola(s.machine.Graphics(), s.graph.view, f);
}

Transfer ShowQuadraticGraph(Session& s, const PanelPlace& place, const Parabola& f, Entry restart) {
  DrawQuadraticGraph(s, place, f);
  return GraphCommandLoop(s, restart);
}

std::span<const GraphCommand> QuadraticCommands() {
  return kQuadraticCommands;
}

std::vector<std::string> DescribeQuadraticGraph(const GraphState& g) {
  std::vector<DescribedCurve> curves = {ParabolaDescribed(g.cur)};
  if (g.stored && g.storedShown) {
    curves.push_back(ParabolaDescribed(*g.stored, "Die gespeicherte Parabel"));
  }
  return DescribeGraph(g.view, curves);
}

Transfer GraphCommandLoop(Session& s, Entry restart) {
  return RunGraphScreen(s, {WaitAtContinuePrompt, [&s] { RedrawGraph(s); }, restart,
                            kQuadraticCommands, [&s] { return DescribeQuadraticGraph(s.graph); }});
}
