/*
 * Applies the commands of the graph screens to the shared view and function store, and draws or
 * announces the outcome. Zoom and grid changes only alter the view, so the picture follows once
 * RedrawGraph draws with the new values. The flag storedShown ties drawing to describing: it tells
 * DescribeQuadraticGraph whether the stored parabola belongs in the text.
 */
#include "graph/graph_commands.h"

#include "graph/coordinate_system.h"
#include "graph/graph_description.h"
#include "platform/codepage.h"
#include "screen/screen_routines.h"

namespace {

constexpr int kMaxScale = 135;
constexpr int kScaleStep = 5;
// Above the smallest scale, so that "k" never goes below 5.
constexpr int kShrinkAbove = 6;

} // namespace

void Zoom(platform::Machine& pc, GraphView& view, char key) {
  int& scale = view.scale;
  // From 130 a step reaches 135 and the next "g" changes nothing; from 10 a step reaches 5, which
  // is not above 6, so "k" stops there.
  if (key == 'g' && scale < kMaxScale) {
    scale += kScaleStep;
  } else if (key == 'k' && scale > kShrinkAbove) {
    scale -= kScaleStep;
  }
  pc.Announce(ViewSentence(view));
}

void ToggleGrid(GraphView& view) {
  bool& grid = view.gridFlag;
  grid = !grid;
}

void GridCommand(platform::Machine& pc, GraphView& view) {
  ToggleGrid(view);
  pc.Announce(GridSentence(view));
}

void DrawGraphPanel(platform::GraphicsScreen& screen, GraphView& view, int originX, int originY,
                    int colourScheme) {
  view.originX = originX;
  view.originY = originY;
  view.colourScheme = colourScheme;
  DrawCoordinateSystem(screen, view);
}

void RedrawGraph(platform::GraphicsScreen& screen, GraphState& graph) {
  // Only the current parabola is drawn again below, so the description must drop the stored one.
  graph.storedShown = false;
  DrawCoordinateSystem(screen, graph.view);
  PlotParabola(screen, graph.view, graph.cur);
}

void DrawQuadraticGraph(platform::GraphicsScreen& screen, GraphState& graph,
                        const PanelPlace& place, const Parabola& f) {
  DrawGraphPanel(screen, graph.view, place.originX, place.originY, place.colourScheme);
  graph.cur = f;
  graph.storedShown = false;
  PlotParabola(screen, graph.view, f);
}

void StoreCommand(platform::Machine& pc, GraphState& graph, char key) {
  pc.Locate(28, 7);
  DrawShadowFrame(pc, 42, 430, 218, 20);
  std::string_view said;
  if (key == 'c') {
    said = "Speicher ist wieder leer !"_cp;
    graph.stored.reset();
  } else if (key == 'z') {
    said = "Keine Funktion gespeichert"_cp;
  } else {
    said = "Funktion ist gespeichert !"_cp;
    // A copy: a later task replacing cur leaves the store as it was.
    graph.stored = graph.cur;
  }
  pc.Print(said);
  pc.NewLine();
  pc.Announce(std::string(said));
}

void RecallCommand(platform::Machine& pc, GraphState& graph) {
  if (graph.stored) {
    PlotParabola(pc.Graphics(), graph.view, *graph.stored);
    graph.storedShown = true;
    pc.Announce("Gespeicherte Funktion eingezeichnet: " + ParabolaText(*graph.stored) + ".");
  } else {
    pc.Beep();
    // The key must be 'z' here, because every key but 'c' and 'z' stores the current function.
    StoreCommand(pc, graph, 'z');
  }
}

std::vector<std::string> DescribeQuadraticGraph(const GraphState& g) {
  std::vector<DescribedCurve> curves = {ParabolaDescribed(g.cur)};
  // Emptying the store leaves storedShown alone, so the store itself is tested before it is
  // dereferenced.
  if (g.stored && g.storedShown) {
    curves.push_back(ParabolaDescribed(*g.stored, "Die gespeicherte Parabel"));
  }
  return DescribeGraph(g.view, curves);
}
