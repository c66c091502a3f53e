// y = x² + px + q through the two zeros given.
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "program/task_frame.h"
#include "tasks/determine/determine_shared.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/determine/from_zeros.h"

#include <string>

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (from_zeros.h).
namespace from_zeros {

// Multiplying out (x - xo1)(x - xo2) gives p = -(xo1 + xo2) and q = xo1 · xo2. The zeros 1 and 3
// lead to p = -4 and q = 3. Equal zeros are allowed: 2 and 2 give x² - 4x + 4, which touches the
// axis at 2.
Result Compute(const Entries& in) {
  return {-1 * (in.xo2 + in.xo1), in.xo2 * in.xo1};
}

// Result is the bare parabola without the entries, so the given zeros cannot be written here; they
// reach the sheet through titleSheet in kTask.
std::vector<ResultRow> Rows(const Result& f) {
  std::vector<ResultRow> rows;
  AddNormalAndVertexFormRows(rows, f);
  return rows;
}

} // namespace from_zeros

namespace {

using namespace from_zeros;

// Raw dialog input, converted in the read step of kTask.
struct FromZerosTexts {
  std::string xo1, xo2;
};

// The fields point to the two strings of in, which must therefore outlive the items.
std::vector<TaskDialogItem> Items(FromZerosTexts& in) {
  return {
      ScreenText(6, "In diesem Programmteil werden erst zwei Nullstellen vorgegeben."_cp),
      ScreenText(7, "Dann wird vom Programm diejenige quadratische Funktion bestimmt,"_cp),
      ScreenText(8, "die genau diese beiden Nullstellen besitzt."_cp),
      ScreenText(9, "Gib nun bitte xo1 und xo2 ein !"_cp),
      NumberFields(7, {{"xo1 = "_cp, &in.xo1}, {"xo2 = "_cp, &in.xo2}}),
  };
}

// Both lambdas and Compute keep the zeros in the order entered, though sum and product would not
// change if they were swapped.
const TaskDeclaration<FromZerosTexts, Entries, Result> kTask = {
    .look = {kWhite, kBlue, kWhite, kLightGreen, kDeterminationFrame},
    .dialogRow = 4,
    .dialogHeight = 10,
    .dialogTitle = "Unterprogramm >Nullstellen vorgeben<"_cp,
    .items = Items,
    .read =
        [](const FromZerosTexts& in) {
          return Entries{ReadNumber(in.xo1), ReadNumber(in.xo2)};
        },
    .title =
        [](const Entries& in) {
          return JoinLine({"vorgegebene Nullstellen : xo1 ="_cp, in.xo1, " und xo2 ="_cp, in.xo2});
        },
    .titleSheet = &ResultTexts::sheetStatement,
    .compute = Compute,
    .rows = Rows,
    .graph = [](Session& s, const Result& f,
                Entry self) { return ShowDeterminedGraph(s, f, self); },
    .tag = ResultTag::FromZeros,
};

} // namespace

// Needs the extern declaration from determine_tasks.h, since a const at namespace scope is
// otherwise visible in this file alone.
const Entry FromZerosTask = TaskEntry<kTask>;
