/*
 * Builds the result rows of the analysis tasks as data: each Add function appends to the caller's
 * vector and prints nothing itself. A head row is for the screen only, while the value row below
 * it also names the ResultTexts member its sheet line goes to. ZerosOf does the computing that
 * AddZerosRows later presents.
 */
#include "tasks/analysis/analysis_shared.h"

#include "display/checked_math.h"
#include "display/number_text.h"
#include "platform/codepage.h"

using R = ResultTexts;

// For x² - 2x - 3 the general form passes centre 1 and discriminant 4, so the root is 2 and the
// zeros are 3 and -1. x01 is never the smaller one, and discriminant 0 gives two equal zeros, not
// an empty result.
std::optional<Zeros> ZerosOf(double centre, double discriminant, int digits) {
  if (discriminant < 0) {
    return std::nullopt;
  }
  const double root = SquareRoot(discriminant);
  return Zeros{RoundTo(centre + root, digits), RoundTo(centre - root, digits)};
}

// Without sheetY the screen and the sheet show the same y; with it only the sheet line differs.
void AddVertexRows(std::vector<ResultRow>& rows, int row, double x, double y,
                   std::optional<double> sheetY) {
  rows.push_back(OnScreen(row, kResultColumn, {"Scheitelpunkt :"_cp}));
  rows.push_back(OnBoth(row + 1, kResultColumn, {"S("_cp, x, ";"_cp, y, ")"_cp}, &R::sheetVertex,
                        {"Scheitelpunkt : S("_cp, x, ";"_cp, sheetY.value_or(y), ")"_cp}));
}

void AddDiscriminantRows(std::vector<ResultRow>& rows, int row, double value) {
  rows.push_back(OnScreen(row, kResultColumn, {"Diskriminante : "_cp}));
  rows.push_back(OnBoth(row + 1, kResultColumn, {"D = "_cp, value}, &R::sheetDiscriminant,
                        {"Diskriminante : D = "_cp, value}));
}

void AddInterceptRows(std::vector<ResultRow>& rows, int row, double y, InterceptSheet sheet) {
  // The two leads differ only in the blank after the equals sign, and only on the sheet; the
  // screen row is the same for both.
  const std::string_view lead = sheet == InterceptSheet::Spaced
                                    ? "Schnittpunkt mit der y-Achse : y = "_cp
                                    : "Schnittpunkt mit der y-Achse : y ="_cp;
  rows.push_back(OnScreen(row, kResultColumn, {"Schnittpunkt mit y-Achse:"_cp}));
  rows.push_back(OnBoth(row + 1, kResultColumn, {"y = "_cp, y}, &R::sheetIntercept, {lead, y}));
}

void AddDomainRows(std::vector<ResultRow>& rows, int row) {
  rows.push_back(OnScreen(row, kResultColumn, {"Definitionsbereich :"_cp}));
  rows.push_back(OnBoth(row + 1, kResultColumn, {"alle reellen Zahlen"_cp}, &R::sheetDomain,
                        {"Definitionsbereich : alle reellen Zahlen"_cp}));
}

// vertexY is the bound itself: x² - 2x - 3 has its vertex at y = -4 and opens upwards, so "y >= "
// is put before -4. The caller must pass false for a < 0, as the default assumes an upward
// parabola.
void AddRangeRows(std::vector<ResultRow>& rows, int row, double vertexY, bool opensUpwards) {
  const std::string_view bound = opensUpwards ? "y >= "_cp : "y <= "_cp;
  rows.push_back(OnScreen(row, kResultColumn, {"Wertebereich :"_cp}));
  rows.push_back(OnBoth(row + 1, kResultColumn, {bound, vertexY}, &R::sheetRange,
                        {"Wertebereich : "_cp, bound, vertexY}));
}

void AddZerosRows(std::vector<ResultRow>& rows, const ZerosRows& where,
                  const std::optional<Zeros>& zeros, std::optional<int> shownDigits) {
  rows.push_back(OnScreen(where.head, kResultColumn, {"Nullstellen :"_cp}));
  if (!zeros) {
    // This row fills sheetZeros in place of the x02 row, so either way one row supplies that sheet
    // line.
    rows.push_back(OnBoth(where.noneRow, kResultColumn, {"keine , da D < 0 !"_cp}, &R::sheetZeros,
                          {"keine Nullstellen,da D < 0 !"_cp}));
    return;
  }
  const auto shown = [shownDigits](double x) { return shownDigits ? RoundTo(x, *shownDigits) : x; };
  rows.push_back(OnScreen(where.head + 1, kResultColumn, {"x01 = "_cp, shown(zeros->x01)}));
  // The sheet line holds both zeros but hangs on the x02 row alone, so x01 above is screen only.
  // It takes the values as ZerosOf rounded them, without the extra rounding of shown.
  rows.push_back(OnBoth(where.head + 2, kResultColumn, {"x02 = "_cp, shown(zeros->x02)},
                        &R::sheetZeros,
                        {"Nullstellen : x = "_cp, zeros->x01, " und x = "_cp, zeros->x02}));
}
