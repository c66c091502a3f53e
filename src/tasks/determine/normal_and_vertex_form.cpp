/*
 * Writes a parabola given by p and q as two lines in a frame, storing each line in the results
 * before printing it so that screen and sheet carry the same text.
 */
#include "tasks/determine/normal_and_vertex_form.h"

#include "display/equation_text.h"
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"

namespace {

constexpr int kFirstRow = 24;
constexpr int kCol = 5;

} // namespace

// The screen shows the stored lines, so a number has no blank after it here.
void ShowNormalAndVertexForm(ResultTexts& results, double p, double q) {
  DrawShadowFrame(24, 364, 584, 40);
  results.sheetLine1 = JoinLine(
      {"Funktion in Normalform: y = ƒ(x) = x² + "_cp, RoundTo(p, 4), "x + "_cp, RoundTo(q, 4)});
  PrintLineAt(kFirstRow, kCol, {results.sheetLine1});
  // For p = 6 and q = 5 it is 4, so d = 3 and e = -4.
  const double discriminant = p * p / 4 - q;
  const double d = RoundTo(p / 2, 4);
  const double e = RoundTo(-1 * discriminant, 4);
  results.sheetLine2 = SignVariantLine(kToVertexFormPieces, SignVariant(d, e), d, RoundTo(e, 4));
  PrintLineAt(kFirstRow + 1, kCol, {results.sheetLine2});
}
