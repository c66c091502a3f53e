/*
 * Writes result lines beside the graph and draws the graph itself. The Write functions print at
 * kResultColumn straight away and store a one-line version of the same result in the ResultTexts
 * for the sheet.
 */
#include "tasks/analysis/analysis_screen.h"

#include "display/checked_math.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "screen/program_state.h"

void WriteDiscriminant(ResultTexts& sheet, int row, double value) {
  PrintLineAt(row, kResultColumn, {"Diskriminante : "_cp});
  PrintLineAt(row + 1, kResultColumn, {"D = "_cp, value});
  sheet.sheetDiscriminant = JoinLine({"Diskriminante : D = "_cp, value});
}

void WriteDomain(ResultTexts& sheet, int row) {
  PrintLineAt(row, kResultColumn, {"Definitionsbereich :"_cp});
  PrintLineAt(row + 1, kResultColumn, {"alle reellen Zahlen"_cp});
  sheet.sheetDomain = "Definitionsbereich : alle reellen Zahlen"_cp;
}

void WriteZeros(ResultTexts& sheet, const ZerosRows& rows, double centre, double discriminant,
                int digits, std::optional<int> shownDigits) {
  PrintLineAt(rows.head, kResultColumn, {"Nullstellen :"_cp});
  // Returning here keeps a negative value away from SquareRoot. Zero goes on and writes the same
  // number as x01 and x02.
  if (discriminant < 0) {
    PrintLineAt(rows.noneRow, kResultColumn, {"keine , da D < 0 !"_cp});
    sheet.sheetZeros = "keine Nullstellen,da D < 0 !"_cp;
    return;
  }
  // The second rounding is for the screen only. With centre 1, discriminant 2, digits 4 and
  // shownDigits 2, x01 is 2.4142 on the sheet and 2.41 on the screen.
  const auto shown = [shownDigits](double x) { return shownDigits ? RoundTo(x, *shownDigits) : x; };
  const double root = SquareRoot(discriminant);
  const double x01 = RoundTo(centre + root, digits);
  PrintLineAt(rows.head + 1, kResultColumn, {"x01 = "_cp, shown(x01)});
  const double x02 = RoundTo(centre - root, digits);
  PrintLineAt(rows.head + 2, kResultColumn, {"x02 = "_cp, shown(x02)});
  sheet.sheetZeros = JoinLine({"Nullstellen : x = "_cp, x01, " und x = "_cp, x02});
}

void DrawAnalysisGraph(GraphState& g, int originY) {
  // The panel comes first, since the parabola is plotted into the same view on top of it.
  DrawGraphPanel(g.view, 420, originY, 1);
  PlotParabola(g.view, g.cur);
}
