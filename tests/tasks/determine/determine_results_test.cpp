// The parabola y = x² + px + q each determination task finds from its
// entries, without any screen, and where a huge result ends.
#include "display/run_time_error.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/error_raised.h"
#include "support/scripted_session.h"
#include "tasks/determine/from_two_points.h"
#include "tasks/determine/from_vertex.h"
#include "tasks/determine/from_zeros.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using testing_support::ErrorRaised;

struct DeterminedCase {
  const char* what;
  std::function<DeterminedParabola()> compute;
  double p, q;
};

void PrintTo(const DeterminedCase& c, std::ostream* os) {
  *os << c.what;
}

class Determined : public testing::TestWithParam<DeterminedCase> {};

TEST_P(Determined, IsTheNormalParabolaOfTheEntries) {
  const DeterminedCase& c = GetParam();
  const DeterminedParabola f = c.compute();
  EXPECT_DOUBLE_EQ(f.p, c.p);
  EXPECT_DOUBLE_EQ(f.q, c.q);
}

DeterminedParabola FromZeros(double xo1, double xo2) {
  return from_zeros::Compute({xo1, xo2});
}

DeterminedParabola FromVertex(double xs, double ys) {
  return from_vertex::Compute({xs, ys}).f;
}

DeterminedParabola FromTwoPoints(double x1, double y1, double x2, double y2) {
  return from_two_points::Compute({{x1, y1}, {x2, y2}}).f;
}

INSTANTIATE_TEST_SUITE_P(
    All, Determined,
    testing::Values(
        DeterminedCase{"zeros 1 and 3", [] { return FromZeros(1, 3); }, -4, 3},
        DeterminedCase{"one double zero", [] { return FromZeros(2, 2); }, -4, 4},
        DeterminedCase{"negative zeros", [] { return FromZeros(-2, -3); }, 5, 6},
        DeterminedCase{"zeros of opposite sign", [] { return FromZeros(-1, 4); }, -3, -4},
        DeterminedCase{"vertex (2;-1)", [] { return FromVertex(2, -1); }, -4, 3},
        DeterminedCase{"vertex (-1.5;2)", [] { return FromVertex(-1.5, 2); }, 3, 4.25},
        DeterminedCase{"vertex near the axis", [] { return FromVertex(0.00001, 0); }, -0.00002,
                       1e-10},
        DeterminedCase{"points on the x axis", [] { return FromTwoPoints(1, 0, 3, 0); }, -4, 3},
        DeterminedCase{"points (0;0) and (1;5)", [] { return FromTwoPoints(0, 0, 1, 5); }, 4, 0},
        DeterminedCase{"points in the other order", [] { return FromTwoPoints(1, 5, 0, 0); }, 4, 0},
        DeterminedCase{"points of y = x²", [] { return FromTwoPoints(-1, 1, 2, 4); }, 0, 0},
        DeterminedCase{"points of y = x² - 4", [] { return FromTwoPoints(2, 0, -2, 0); }, 0, -4}),
    testing_support::ByWhat());

// Empty fields read as 0, and p = -1·0 is a negative zero: the rows write it
// as 0, in the variant of a number that is not negative.
TEST(FromZeros, EmptyEntriesGiveANegativeZeroP) {
  const DeterminedParabola f = FromZeros(0, 0);
  EXPECT_TRUE(std::signbit(f.p));
  EXPECT_EQ(f.q, 0);
}

// The task's entries are kept with the parabola, for the sheet and the marks.
TEST(FromTwoPoints, KeepsThePointsGiven) {
  const from_two_points::Result r = from_two_points::Compute({{1, 2}, {3, 4}});
  EXPECT_EQ(r.points.first.x, 1);
  EXPECT_EQ(r.points.first.y, 2);
  EXPECT_EQ(r.points.second.x, 3);
  EXPECT_EQ(r.points.second.y, 4);
}

// A square beyond the range of a double is error 6 in the computation; a p or
// q that is merely not finite is error 6 when its row is written.
TEST(DeterminedResults, HugeEntriesEndInError6) {
  EXPECT_EQ(ErrorRaised([] { FromTwoPoints(1e200, 0, 0, 0); }), kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] { FromTwoPoints(0, 0, 1e200, 0); }), kErrorOverflow);
  testing_support::ScriptedSession pc;
  SetScreen(pc.machine(), kGraphicsMode, kWhite, kLightGreen);
  ResultTexts sheet;
  EXPECT_EQ(ErrorRaised([&] {
              ShowResultRows(pc.machine(), sheet, from_zeros::Rows(FromZeros(1e200, 1e200)));
            }),
            kErrorOverflow);
  EXPECT_EQ(
      ErrorRaised([&] {
        ShowResultRows(pc.machine(), sheet, from_vertex::Rows(from_vertex::Compute({1e200, 0})));
      }),
      kErrorOverflow);
}

} // namespace
