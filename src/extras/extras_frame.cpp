/*
 * Shows a task's dialog and graph screen, then waits for the command keys. ExtrasGraphPart draws
 * the picture once and hands the same redraw to ExtrasCommandLoop, so a changed view is built up
 * by the same steps. View and screen are reached through graphState() and platform::machine()
 * instead of being passed in.
 */
#include "extras/extras_frame.h"

#include "graph/curve_pixels.h"
#include "graph/graph_commands.h"
#include "graph/graph_screen.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"

namespace {

constexpr int kFirstDialogRow = 3;
constexpr int kOriginX = 320;
constexpr int kOriginY = 200;
constexpr int kExtrasScheme = 4;
constexpr int kStatusRow = 28;
constexpr int kStatusColumn = 63;
constexpr Colour kCurveColour = kDarkGrey;

// Both status texts are 16 characters long and start at the same place, so the menu hint fully
// covers the waiting text without clearing it first.
void PrintStatus(std::string_view text) {
  auto& pc = platform::machine();
  pc.Locate(kStatusRow, kStatusColumn);
  pc.Print(text);
  pc.NewLine();
}

void DrawExtrasGraph(RememberedCurve& curve) {
  DrawGraphPanel(kOriginX, kOriginY, kExtrasScheme);
  platform::machine().SetColours(kBlue, kGreen);
  PrintStatus("Bitte warten !!!"_cp);
  curve.Plot(graphState().view, kCurveColour);
  PrintStatus(">m<...zum Menü !"_cp);
}

} // namespace

void ExtrasInputForm(int& dialogRow, const ExtrasDialog& dialog) {
  RunTaskDialog(dialogRow, kFirstDialogRow, dialog.height, dialog.title, dialog.items);
}

void ExtrasGraphScreen(Colour headlineColour, std::string_view headline, Colour panelColour) {
  SetScreen(kGraphicsMode, headlineColour, kGreen);
  ShowTitle(headline);
  platform::machine().SetColours(panelColour, kGreen);
  DrawShadowFrame(12, 364, 616, 88);
}

void PlotExtrasFunction(const ExtrasCurve& curve) {
  PlotCurve(graphState().view, kCurveColour, curve.y, curve.plotStep);
}

Transfer ExtrasGraphPart(const ExtrasCurve& curve, Entry restart) {
  // Must outlive the command loop: redraw holds it by reference, and its stored pixels serve later
  // redraws.
  RememberedCurve remembered(curve.y, curve.plotStep, curve.bound);
  const auto redraw = [&remembered] { DrawExtrasGraph(remembered); };
  redraw();
  return ExtrasCommandLoop(redraw, restart);
}

Transfer ExtrasCommandLoop(const std::function<void()>& redraw, Entry restart) {
  return RunGraphScreen({WaitKey, redraw, restart, kViewCommands});
}
