/*
 * Checks the texts the trace writes for a point: single numbers through DecimalText and whole
 * captions through PointCaption. The small builders make one-point curves and mark that point as a
 * zero or a turning point, so each case reads as the point it describes. PointCaption is then
 * asked for index 0, the one point each curve has.
 */
#include "graph/trace/trace_caption.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct DecimalCase {
  double value;
  const char* text;
};

class Decimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, IsWrittenAsGermanWritesIt) {
  EXPECT_EQ(DecimalText(GetParam().value), GetParam().text);
}

// At most three decimals, rounded, with no trailing zeros: 1/15 gives 0,067 and 2.0004 gives 2.
// What rounds to zero loses its minus sign, and 1.5e16 is written with an exponent.
INSTANTIATE_TEST_SUITE_P(All, Decimal,
                         testing::Values(DecimalCase{1.5, "1,5"}, DecimalCase{-1.75, "-1,75"},
                                         DecimalCase{0.25, "0,25"}, DecimalCase{-0.05, "-0,05"},
                                         DecimalCase{12, "12"}, DecimalCase{0, "0"},
                                         DecimalCase{-0.0001, "0"}, DecimalCase{1.0 / 15, "0,067"},
                                         DecimalCase{2.0004, "2"}, DecimalCase{1.5e16, "1,5E+16"}),
                         testing_support::ByField<&DecimalCase::value>{});

TracePoint At(double x, std::optional<double> y, bool inView = true) {
  return {x, y, inView};
}

struct CaptionCase {
  const char* what;
  std::vector<TracedCurve> curves;
  const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
  *os << c.what;
}

class Caption : public testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, SaysThePointAndWhatItIs) {
  EXPECT_EQ(PointCaption(GetParam().curves, 0), GetParam().caption);
}

// The last field decides the word for a turning point: true gives Scheitelpunkt, false gives
// Hochpunkt or Tiefpunkt by its Turn.
TracedCurve Parabola(TracePoint p) {
  return {{p}, "Parabel", true};
}
TracedCurve Cubic(TracePoint p) {
  return {{p}, "Kurve", false};
}
// Takes and returns the point by value, so the marks can be nested: Zero(Turning(...)) sets both.
TracePoint Zero(TracePoint p) {
  p.zero = true;
  return p;
}
TracePoint Turning(TracePoint p, Turn turn) {
  p.turn = turn;
  return p;
}

// A curve's name appears only when there are several curves. For a point out of view the caption
// says above or below, y = 12 or y = -12 here, but a missing y gives "kein Wert".
INSTANTIATE_TEST_SUITE_P(
    All, Caption,
    testing::Values(
        CaptionCase{"a point", {Parabola(At(1.5, -1.75))}, "x = 1,5; y = -1,75"},
        CaptionCase{"a zero", {Parabola(Zero(At(2, 0)))}, "x = 2; y = 0: Nullstelle"},
        CaptionCase{"the vertex",
                    {Parabola(Turning(At(0, -4), Turn::Low))},
                    "x = 0; y = -4: Scheitelpunkt"},
        CaptionCase{"a vertex on the axis",
                    {Parabola(Zero(Turning(At(1, 0), Turn::Low)))},
                    "x = 1; y = 0: Nullstelle und Scheitelpunkt"},
        CaptionCase{"a high point of a cubic",
                    {Cubic(Turning(At(-2, 4), Turn::High))},
                    "x = -2; y = 4: Hochpunkt"},
        CaptionCase{"a low point of a cubic",
                    {Cubic(Turning(At(2, -4), Turn::Low))},
                    "x = 2; y = -4: Tiefpunkt"},
        CaptionCase{
            "above the view", {Parabola(At(4, 12, false))}, "x = 4; y = 12: oberhalb des Bildes"},
        CaptionCase{"below the view",
                    {Parabola(At(4, -12, false))},
                    "x = 4; y = -12: unterhalb des Bildes"},
        CaptionCase{"no value", {Cubic(At(-1, std::nullopt, false))}, "x = -1; kein Wert"},
        CaptionCase{"two curves",
                    {{{At(1, 2)}, "Gerade", false}, Parabola(Turning(At(1, -3), Turn::Low))},
                    "x = 1; Gerade: y = 2; Parabel: y = -3: Scheitelpunkt"}),
    testing_support::ByWhat());

} // namespace
