/*
 * Draws a task's curve into the graph panel and keeps the screen running until a key leads
 * elsewhere. ExtrasGraphPart ties one remembered curve to a redraw, draws once, then gives the
 * loop that redraw and a description of the picture. Both read the view in the session, so they
 * follow its changes.
 */
#include "extras/extras_shared.h"

#include "graph/curve_pixels.h"
#include "graph/graph_commands.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "program/graph_screen.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"

namespace {

constexpr int kOriginX = 320;
constexpr int kOriginY = 200;
constexpr int kExtrasScheme = 4;
constexpr int kStatusRow = 28;
constexpr int kStatusColumn = 63;
constexpr Colour kCurveColour = kDarkGrey;

void PrintStatus(platform::Machine& pc, std::string_view text) {
  pc.Locate(kStatusRow, kStatusColumn);
  pc.Print(text);
  pc.NewLine();
}

void DrawExtrasGraph(Session& session, RememberedCurve& curve) {
  DrawGraphPanel(session.machine.Graphics(), session.graph.view, kOriginX, kOriginY, kExtrasScheme);
  session.machine.SetColours(kBlue, kGreen);
  PrintStatus(session.machine, "Bitte warten !!!"_cp);
  curve.Plot(session.machine.Graphics(), session.graph.view, kCurveColour);
  PrintStatus(session.machine, ">m<...zum Menü !"_cp);
}

} // namespace

void PlotExtrasFunction(platform::GraphicsScreen& screen, const GraphView& view,
                        const ExtrasCurve& curve) {
  // Works the pixels out anew on each call and uses neither bound nor period, unlike the
  // remembered curve in ExtrasGraphPart.
  CurvePixels(view, curve.y, curve.plotStep).Draw(screen, kCurveColour);
}

Transfer ExtrasGraphPart(Session& session, const ExtrasCurve& curve, Entry restart,
                         ExtrasFacts facts) {
  RememberedCurve remembered(curve.y, curve.plotStep, curve.bound, curve.period);
  const auto redraw = [&session, &remembered] { DrawExtrasGraph(session, remembered); };
  redraw();
  const std::vector<DescribedCurve> described = {
      {std::move(facts.name), std::move(facts.shape), curve.y, std::move(facts.points)}};
  // The description is made when the loop asks for it, from the view as it is then. The lambdas
  // refer to locals of this function, which stay alive until the loop returns.
  return RunGraphScreen(session, {WaitKey, redraw, restart, kViewCommands,
                                  [&] { return DescribeGraph(session.graph.view, described); }});
}
