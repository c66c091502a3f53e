#include "graph/graph_commands.h"

#include "graph/coordinate_system.h"
#include "platform/codepage.h"
#include "screen/screen_routines.h"

namespace {

constexpr int kMaxScale = 135;
constexpr int kScaleStep = 5;
// Above the smallest scale, so that "k" never goes below 5.
constexpr int kShrinkAbove = 6;

} // namespace

void Zoom(GraphView& view, char key) {
  int& scale = view.scale;
  if (key == 'g' && scale < kMaxScale) {
    scale += kScaleStep;
  } else if (key == 'k' && scale > kShrinkAbove) {
    scale -= kScaleStep;
  }
}

void ToggleGrid(GraphView& view) {
  bool& grid = view.gridFlag;
  grid = !grid;
}

void DrawGraphPanel(platform::GraphicsScreen& screen, GraphView& view, int originX, int originY,
                    int colourScheme) {
  view.originX = originX;
  view.originY = originY;
  view.colourScheme = colourScheme;
  DrawCoordinateSystem(screen, view);
}

void RedrawGraph(platform::GraphicsScreen& screen, const GraphState& graph) {
  DrawCoordinateSystem(screen, graph.view);
  PlotParabola(screen, graph.view, graph.cur);
}

void DrawQuadraticGraph(platform::GraphicsScreen& screen, GraphState& graph,
                        const PanelPlace& place, const Parabola& f) {
  DrawGraphPanel(screen, graph.view, place.originX, place.originY, place.colourScheme);
  graph.cur = f;
  PlotParabola(screen, graph.view, f);
}

void StoreCommand(platform::Machine& pc, GraphState& graph, char key) {
  pc.Locate(28, 7);
  DrawShadowFrame(pc, 42, 430, 218, 20);
  if (key == 'c') {
    pc.Print("Speicher ist wieder leer !"_cp);
    graph.stored.reset();
  } else if (key == 'z') {
    pc.Print("Keine Funktion gespeichert"_cp);
  } else {
    pc.Print("Funktion ist gespeichert !"_cp);
    graph.stored = graph.cur;
  }
  pc.NewLine();
}

void RecallCommand(platform::Machine& pc, GraphState& graph) {
  if (graph.stored) {
    PlotParabola(pc.Graphics(), graph.view, *graph.stored);
  } else {
    pc.Beep();
    StoreCommand(pc, graph, 'z');
  }
}
