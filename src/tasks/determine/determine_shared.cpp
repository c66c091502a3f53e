/*
 * Turns a found parabola into its two result lines and its graph. The lines are rounded to 4
 * decimals, while the graph gets p and q as computed. ShowDeterminedGraph draws and then runs the
 * key commands; a task that adds marks calls the drawing step alone and starts the loop
 * afterwards.
 */
#include "tasks/determine/determine_shared.h"

#include "display/equation_text.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "program/quadratic_graph.h"

namespace {

constexpr int kFirstRow = 24;
constexpr int kCol = 5;

} // namespace

// The screen shows the stored lines, so a number has no blank after it here.
void AddNormalAndVertexFormRows(std::vector<ResultRow>& rows, const DeterminedParabola& f) {
  const double p = f.p;
  const double q = f.q;
  rows.push_back(OnBoth(kFirstRow, kCol,
                        {JoinLine({"Funktion in Normalform: y = ƒ(x) = x² + "_cp, RoundTo(p, 4),
                                   "x + "_cp, RoundTo(q, 4)})},
                        &ResultTexts::sheetLine1));
  // Completing the square: p = -4 and q = 1 give a discriminant of 3, so d = -2 and e = -3.
  const double discriminant = p * p / 4 - q;
  const double d = RoundTo(p / 2, 4);
  const double e = RoundTo(-1 * discriminant, 4);
  rows.push_back(OnBoth(kFirstRow + 1, kCol,
                        {SignVariantLine(kToVertexFormPieces, SignVariant(d, e), d, RoundTo(e, 4))},
                        &ResultTexts::sheetLine2));
}

void DrawDeterminedParabola(Session& s, const DeterminedParabola& f) {
  DrawQuadraticGraph(s.machine.Graphics(), s.graph, {320, 200, 2}, {1, f.p, f.q});
}

Transfer ShowDeterminedGraph(Session& s, const DeterminedParabola& f, Entry restart) {
  DrawDeterminedParabola(s, f);
  return GraphCommandLoop(s, restart);
}
