// What the seven Extras tasks share: the input dialog on the green text
// screen, the graphics screen with its headline and text panel, the plot and
// the command keys after it.
#pragma once

#include "graph/coordinate_system.h"
#include "graph/session.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/task_dialog.h"
#include "screen/transfer.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

// A task's input dialog: 68 columns wide, its items in table order.
struct ExtrasDialog {
  int height = 0;
  std::string_view title;
  std::span<const TaskDialogItem> items;
};

// Opens the dialog at dialogRow (3 the first time) and the shared column and
// runs it; however it is ended, the task goes on with the texts as they are.
void ExtrasInputForm(Session& session, int& dialogRow, const ExtrasDialog& dialog);

// The task start: the green text screen, then the dialog until valid accepts
// what read takes from its texts; each refusal beeps and shows the dialog
// again, the screen not cleared and the entries as typed.
template <typename Read, typename Valid>
auto StartExtrasTask(Session& session, int& dialogRow, const ExtrasDialog& dialog, Read read,
                     Valid valid) {
  SetScreen(session.machine, kTextMode, kWhite, kGreen);
  return AskUntilValid(
      session.machine, [&] { ExtrasInputForm(session, dialogRow, dialog); }, read, valid);
}

// For the tasks that take every entry.
inline constexpr auto kAnyEntries = [](const auto&) { return true; };

// The text part of the graphics screen: the headline in headlineColour, the
// framed panel below the graph, the panel texts to come in panelColour.
void ExtrasGraphScreen(Session& session, Colour headlineColour, std::string_view headline,
                       Colour panelColour);

// The step of the power, exponential and tangent plots: the single-precision 0.005.
inline constexpr double kFineCurveStep = static_cast<double>(0.005f);

// What the graph part plots: y at x, nothing where the task leaves x out;
// bound, where known, is a value |y| never exceeds; period, where given, a
// length of x in which y takes every value up to the bound, so that at a
// scale where it is far below a pixel the curve is drawn as the band it fills.
struct ExtrasCurve {
  CurveFunction y;
  double plotStep = kCurveStep;
  std::optional<double> bound = std::nullopt;
  std::optional<double> period = std::nullopt;
};

// The task's curve in dark grey into the panel at 320/200.
void PlotExtrasFunction(platform::GraphicsScreen& screen, const GraphView& view,
                        const ExtrasCurve& curve);

// The graph part: the panel, the curve with "Bitte warten !!!" while it is
// plotted and ">m<...zum Menü !" after it; then the command keys. The curve's
// pixels at each scale are worked out once, so a redraw at a scale seen
// before evaluates nothing.
Transfer ExtrasGraphPart(Session& session, const ExtrasCurve& curve, Entry restart);

// The one graph-screen loop with the view's table of commands, waiting for a
// key without a prompt: "g", "k" and "r" change scale or grid and call
// redraw, "m" and Esc lead to the main menu, every other key to restart.
Transfer ExtrasCommandLoop(Session& session, const std::function<void()>& redraw, Entry restart);
