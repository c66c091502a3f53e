#include "tasks/determine/normal_and_vertex_form.h"

#include "display/equation_text.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/screen_routines.h"
#include "tasks/determine/determination_task.h"

#include <array>

namespace {

struct Pieces {
  std::string_view beforeD;
  std::string_view afterD;
};

// By SignVariant(d, e); the "+" stands only before a d or e that is not negative.
constexpr std::array<Pieces, 4> kVertexFormPieces = {{
    {"(x) = (x +"_cp, ")² + "_cp},
    {"(x) = (x +"_cp, ")² "_cp},
    {"(x) = (x "_cp, ")² + "_cp},
    {"(x) = (x "_cp, ")² "_cp},
}};

constexpr int kFirstRow = 24;
constexpr int kCol = 5;

void PrintLineAt(int row, const std::string& line) {
  auto& pc = platform::machine();
  pc.Locate(row, kCol);
  pc.Print(line);
  pc.NewLine();
}

} // namespace

void ShowNormalAndVertexForm(double p, double q) {
  ResultTexts& results = state().results;
  DrawShadowFrame(24, 364, 584, 40);
  results.sheetLine1 = Joined({"Funktion in Normalform: y = "_cp, "ƒ"_cp, "(x) = x² + "_cp,
                               NumberText(RoundTo(p, 4)), "x + "_cp, NumberText(RoundTo(q, 4))});
  PrintLineAt(kFirstRow, results.sheetLine1);
  const double discriminant = p * p / 4 - q;
  const double d = RoundTo(p / 2, 4);
  const double e = RoundTo(-1 * discriminant, 4);
  const Pieces& pieces = kVertexFormPieces[static_cast<std::size_t>(SignVariant(d, e))];
  results.sheetLine2 =
      Joined({"umgewandelt in Scheitelpunktsform : y = "_cp, "ƒ"_cp, pieces.beforeD, NumberText(d),
              pieces.afterD, NumberText(RoundTo(e, 4))});
  PrintLineAt(kFirstRow + 1, results.sheetLine2);
}
