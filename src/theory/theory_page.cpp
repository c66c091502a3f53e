/*
 * Draws theory pages from their TheoryPage data and moves through them key by key. Each page is
 * built in a fixed order: title, explanation, coordinate system, the steps of the example, then
 * the parabola. Origin and colour scheme are set on a copy of the session's view, so the graph
 * commands find their own settings unchanged afterwards.
 */
#include "theory/theory_page.h"

#include "display/line_pieces.h"
#include "graph/coordinate_system.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int kTextColumn = 3;
constexpr int kFirstExplanationRow = 23;
constexpr int kOriginX = 422;
constexpr int kOriginY = 190;
constexpr int kColourScheme = 3;
constexpr int kFixedScale = 20;

// Gives 0 for equal ends, which keeps a horizontal or vertical line on its axis.
int StepToward(int from, int to, int step) {
  return from < to ? step : from > to ? -step : 0;
}

void DrawDots(platform::Machine& pc, const GraphView& view, const GuideDots& dots) {
  const int stepRight = StepToward(dots.from.right, dots.to.right, dots.step);
  const int stepDown = StepToward(dots.from.down, dots.to.down, dots.step);
  // The sum of both distances is the line's length only if it runs along one axis, so guide lines
  // must be horizontal or vertical. From 0 to 60 with step 20 the dots fall at 0, 20, 40 and 60; a
  // line to 50 ends with the dot at 40. A step of 0 would divide by zero below.
  const int length =
      std::abs(dots.to.right - dots.from.right) + std::abs(dots.to.down - dots.from.down);
  for (int i = 0; i <= length / dots.step; ++i) {
    pc.Graphics().SetPixel(view.originX + dots.from.right + i * stepRight,
                           view.originY + dots.from.down + i * stepDown, dots.colour);
    pc.Beep();
  }
}

void DrawExampleText(platform::Machine& pc, const ExampleText& line) {
  pc.SetColours(line.colour, kCyan);
  PrintLineAt(pc, line.row, kTextColumn, {line.text});
}

void DrawTheoryPage(Session& session, const TheoryPage& page) {
  auto& pc = session.machine;
  SetScreen(session.machine, kGraphicsMode, kRed, kCyan);
  ShowTitle(session.machine, page.title);

  pc.SetColours(kBlue, kCyan);
  DrawShadowFrame(session.machine, 10, 348, 612, 104);
  for (std::size_t i = 0; i < page.explanation.size(); ++i) {
    PrintLineAt(session.machine, kFirstExplanationRow + static_cast<int>(i), kTextColumn,
                {page.explanation[i]});
  }

  // The page's own origin and scheme at the scale and grid the commands left.
  GraphView view = session.graph.view;
  view.originX = kOriginX;
  view.originY = kOriginY;
  view.colourScheme = kColourScheme;
  if (page.view == PanelView::CurrentScaleAndGrid) {
    DrawCoordinateSystem(session.machine.Graphics(), view);
  } else {
    GraphView fixed = view;
    fixed.scale = kFixedScale;
    fixed.gridFlag = false;
    DrawCoordinateSystem(session.machine.Graphics(), fixed);
  }

  pc.SetColours(kWhite, kCyan);
  DrawShadowFrame(session.machine, 10, page.exampleTop, 200, page.exampleHeight);
  for (const ExampleStep& step : page.example) {
    if (const auto* dots = std::get_if<GuideDots>(&step)) {
      DrawDots(pc, view, *dots);
    } else {
      // ExampleStep has just two alternatives, so this must be text; a third one would make
      // std::get throw here.
      DrawExampleText(pc, std::get<ExampleText>(step));
    }
  }
  PlotParabola(session.machine.Graphics(), view, {page.a, page.b, page.c});
}

} // namespace

void ShowTheoryPage(Session& session, const TheoryPage& page) {
  DrawTheoryPage(session, page);
  // Named so that it lives until the key has been read; a temporary would be gone before WaitKey
  // starts.
  const kit::ShownKeys shown(session.machine, kit::AnyKeyGoesOn());
  WaitKey(session.machine);
}

Transfer ShowTheoryPages(Session& session, std::span<const TheoryPage> pages) {
  for (const TheoryPage& page : pages) {
    ShowTheoryPage(session, page);
  }
  return Transfer::ToMainMenu();
}
