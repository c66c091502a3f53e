// The intersection points each intersection task works out from its entries,
// without any screen, and the run-time errors of huge entries.
#include "display/run_time_error.h"
#include "support/case_name.h"
#include "support/error_raised.h"
#include "tasks/intersect/line_parabola.h"
#include "tasks/intersect/two_parabolas.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

using testing_support::ErrorRaised;

// Only the points there are: none below d = 0, one at d = 0.
void ExpectPoints(const IntersectionPoints& points, const IntersectionPoints& expected) {
  EXPECT_DOUBLE_EQ(points.d, expected.d);
  if (expected.d < 0) {
    return;
  }
  EXPECT_DOUBLE_EQ(points.x1, expected.x1);
  EXPECT_DOUBLE_EQ(points.y1, expected.y1);
  if (expected.d > 0) {
    EXPECT_DOUBLE_EQ(points.x2, expected.x2);
    EXPECT_DOUBLE_EQ(points.y2, expected.y2);
  }
}

struct LineParabolaCase {
  const char* what;
  line_parabola::Entries in;
  double p, q;
  IntersectionPoints points;
};

void PrintTo(const LineParabolaCase& c, std::ostream* os) {
  *os << c.what;
}

class LineParabolaResult : public testing::TestWithParam<LineParabolaCase> {};

// x² + px + q = 0 with p = (b - m)/a and q = (c - n)/a; the y values from the line.
TEST_P(LineParabolaResult, HoldsTheEquationAndItsPoints) {
  const LineParabolaCase& c = GetParam();
  const line_parabola::Result r = line_parabola::Compute(c.in);
  EXPECT_DOUBLE_EQ(r.p, c.p);
  EXPECT_DOUBLE_EQ(r.q, c.q);
  ExpectPoints(r.points, c.points);
}

INSTANTIATE_TEST_SUITE_P(
    All, LineParabolaResult,
    testing::Values(LineParabolaCase{"two points", {{0, 0}, {1, 0, -4}}, 0, -4, {4, 2, 0, -2, 0}},
                    LineParabolaCase{"a tangent", {{2, -1}, {1, 0, 0}}, -2, 1, {0, 1, 1, 1, 1}},
                    LineParabolaCase{"no point", {{0, -1}, {1, 0, 0}}, 0, 1, {-1, 0, 0, 0, 0}},
                    LineParabolaCase{
                        "a negative", {{1, 0}, {-1, 0, 2}}, 1, -2, {2.25, 1, 1, -2, -2}},
                    LineParabolaCase{"a stretched", {{0, 8}, {2, 0, 0}}, 0, -4, {4, 2, 8, -2, 8}}),
    testing_support::ByWhat());

struct TwoParabolasCase {
  const char* what;
  two_parabolas::Entries in;
  bool linear;
  double l, r, x1; // the linear case
  double p, q;     // the other
  IntersectionPoints points;
};

void PrintTo(const TwoParabolasCase& c, std::ostream* os) {
  *os << c.what;
}

class TwoParabolasResult : public testing::TestWithParam<TwoParabolasCase> {};

// Equal factors of x² leave l·x = r with l = b1 - b2 and r = c2 - c1;
// otherwise 0 = x² + px + q, the first point's y from the first function and
// the second's from the second.
TEST_P(TwoParabolasResult, HoldsTheCaseAndItsPoints) {
  const TwoParabolasCase& c = GetParam();
  const two_parabolas::Result r = two_parabolas::Compute(c.in);
  ASSERT_EQ(r.linear, c.linear);
  if (c.linear) {
    EXPECT_DOUBLE_EQ(r.l, c.l);
    EXPECT_DOUBLE_EQ(r.r, c.r);
    EXPECT_DOUBLE_EQ(r.x1, c.x1);
    return;
  }
  EXPECT_DOUBLE_EQ(r.p, c.p);
  EXPECT_DOUBLE_EQ(r.q, c.q);
  ExpectPoints(r.points, c.points);
}

INSTANTIATE_TEST_SUITE_P(
    All, TwoParabolasResult,
    testing::Values(
        TwoParabolasCase{
            "two points", {{1, 0, 0}, {-1, 0, 2}}, false, 0, 0, 0, 0, -1, {1, 1, 1, -1, 1}},
        TwoParabolasCase{
            "one point", {{1, 0, 0}, {-1, 0, 0}}, false, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0}},
        TwoParabolasCase{
            "no point", {{1, 0, 1}, {-1, 0, 0}}, false, 0, 0, 0, 0, 0.5, {-0.5, 0, 0, 0, 0}},
        TwoParabolasCase{"both factors positive",
                         {{1, 0, 0}, {3, 0, -2}},
                         false,
                         0,
                         0,
                         0,
                         0,
                         -1,
                         {1, 1, 1, -1, 1}},
        TwoParabolasCase{"identical", {{1, 2, 3}, {1, 2, 3}}, true, 0, 0, 0, 0, 0, {}},
        TwoParabolasCase{"parallel", {{1, 0, 0}, {1, 0, 1}}, true, 0, 1, 0, 0, 0, {}},
        TwoParabolasCase{
            "one point of equal factors", {{1, 0, 0}, {1, 2, -1}}, true, -2, -1, 0.5, 0, 0, {}}),
    testing_support::ByWhat());

// A quotient beyond the range of a double is error 6 before any row is written.
TEST(IntersectResults, OverflowIsError6) {
  EXPECT_EQ(ErrorRaised([] {
              line_parabola::Compute({{0, 0}, {1e-300, 1e300, 0}});
            }),
            kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] { line_parabola::Compute({{0, 0}, {1, 1e200, 0}}); }), kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] {
              two_parabolas::Compute({{1e-300, 0, 0}, {2e-300, 1e300, 0}});
            }),
            kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] {
              two_parabolas::Compute({{1, 1e-300, 1e300}, {1, 0, -1e300}});
            }),
            kErrorOverflow);
}

} // namespace
