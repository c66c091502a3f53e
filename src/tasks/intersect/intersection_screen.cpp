/*
 * Builds the result screen from title, text frame, rows and graph, then runs the key commands.
 */
#include "tasks/intersect/intersection_screen.h"

#include "graph/graph_screen.h"
#include "platform/machine.h"
#include "screen/screen_routines.h"

Transfer RunIntersectionScreen(Session& session, std::string_view title, Colour background,
                               const std::function<void()>& showRows,
                               const std::function<void()>& drawGraph, Entry restart) {
  SetScreen(kGraphicsMode, kYellow, background);
  ShowTitle(title);
  session.machine.SetColours(kWhite, background);
  DrawShadowFrame(4, 364, 632, 72);
  showRows();
  drawGraph();
  // drawGraph goes along for redrawing; showRows does not, so the rows are written once per call.
  return RunGraphScreen(session, {WaitAtContinuePrompt, drawGraph, restart, kViewCommands});
}
