// y = x² + px + q with the vertex given.
#include "display/line_pieces.h"
#include "display/number_text.h"
#include "platform/codepage.h"
#include "program/task_frame.h"
#include "tasks/determine/determine_shared.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/determine/from_vertex.h"

#include <string>

// The task's own computation and rows, outside the screen part so that they
// are checked without a screen (from_vertex.h).
namespace from_vertex {

// Chosen so that -p/2 = xs and q - p²/4 = ys.
Result Compute(const Entries& v) {
  // The vertex (2, -3) gives p = -4 and q = 16 / 4 - 3 = 1, and x² - 4x + 1 is indeed (x - 2)² -
  // 3.
  const double p = -2 * v.xs;
  return {v, {p, p * p / 4 + v.ys}};
}

// The vertex goes to the sheet as a row of its own because kTask names no titleSheet; on the
// screen the title already shows it. This is why Result keeps the entries beside the parabola.
std::vector<ResultRow> Rows(const Result& r) {
  std::vector<ResultRow> rows = {
      OnSheet(&ResultTexts::sheetStatement, {"Koordinaten des Scheitelpunktes S("_cp, r.vertex.xs,
                                             ";"_cp, r.vertex.ys, ") !"_cp}),
  };
  AddNormalAndVertexFormRows(rows, r.f);
  return rows;
}

} // namespace from_vertex

namespace {

using namespace from_vertex;

// Raw dialog input, converted in the read step of kTask.
struct FromVertexTexts {
  std::string x, y;
};

// The fields keep the addresses of in.x and in.y, so in has to live as long as the items are used.
std::vector<TaskDialogItem> Items(FromVertexTexts& in) {
  return {
      ScreenText(6, "In diesem Programmteil werden zuerst die Koordinaten x und y des"_cp),
      ScreenText(7, "Scheitelpunktes vorgegeben.Anschließend ermittelt das Programm"_cp),
      ScreenText(8, "die quadratische Funktion,die genau diesen Scheitelpunkt besitzt."_cp),
      ScreenText(9, "Gib nun bitte x und y ein !"_cp),
      NumberFields(7, {{"x = "_cp, &in.x}, {"y = "_cp, &in.y}}),
  };
}

// No valid check is given: each pair of coordinates is the vertex of exactly one parabola with
// leading coefficient 1.
const TaskDeclaration<FromVertexTexts, Entries, Result> kTask = {
    .look = {kWhite, kYellow, kWhite, kBlue, kDeterminationFrame},
    .dialogRow = 4,
    .dialogHeight = 10,
    .dialogTitle = "Unterprogramm >Scheitelpunkt vorgeben<"_cp,
    .items = Items,
    .read =
        [](const FromVertexTexts& in) {
          return Entries{ReadNumber(in.x), ReadNumber(in.y)};
        },
    .title =
        [](const Entries& v) {
          return JoinLine({"Vorgegebene Koordinaten : x = "_cp, v.xs, " und y = "_cp, v.ys});
        },
    .compute = Compute,
    .rows = Rows,
    .graph = [](Session& s, const Result& r,
                Entry self) { return ShowDeterminedGraph(s, r.f, self); },
    .tag = ResultTag::FromVertex,
};

} // namespace

// The extern declaration in determine_tasks.h gives this const external linkage; without that
// include it would be local to this file.
const Entry FromVertexTask = TaskEntry<kTask>;
