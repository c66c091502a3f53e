/*
 * Checks what sine and cosine have in common: the texts on stretching, range and period, the step
 * along x, and the period used when the curve is drawn as a band. The texts are shown on a machine
 * in graphics mode and read back row by row, while the step and the band period are called
 * directly with b. These two belong together: the step shrinks as b grows until it is held at
 * 0.0001, and for large b a band period is given as well.
 */
#include "display/run_time_error.h"
#include "extras/sine_cosine.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/scripted_session.h"

#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

namespace {

using testing_support::RecordedRow;

struct PropertiesCase {
  const char* what;
  double a, b;
  std::string row24, row25, row28;
};

void PrintTo(const PropertiesCase& c, std::ostream* os) {
  *os << c.what;
}

class Properties : public testing::TestWithParam<PropertiesCase> {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, kWhite, kGreen); }
  testing_support::ScriptedSession pc;
};

// Stretching by a and b compared with 1 exactly; the range through abs(a).
TEST_P(Properties, FillRows24To26And28) {
  const PropertiesCase& c = GetParam();
  ResultTexts sheet;
  ShowResultRows(pc.machine(), sheet, SineCosinePropertyRows(c.a, c.b));
  // The cases hold just the changing part of each row; the fixed words around it are added here.
  EXPECT_EQ(RecordedRow(pc.machine(), 24), "   Die Funktion ist " + c.row24 + " !");
  EXPECT_EQ(RecordedRow(pc.machine(), 25), "   Wertebereich : " + c.row25);
  EXPECT_EQ(RecordedRow(pc.machine(), 26), "   Definitionsbereich : alle reellen Zahlen");
  // Row 27 has to stay empty here, since the sine's and the cosine's own rows put their zeros
  // there.
  EXPECT_EQ(RecordedRow(pc.machine(), 27), "");
  EXPECT_EQ(RecordedRow(pc.machine(), 28), "   kleinste Periode : p = " + c.row28);
}

// The two factors work in opposite ways: abs(a) above 1 stretches in y, while b above 1 compresses
// in x. The values 0.999 and 1.0001 would count as unchanged if the comparison with 1 had a
// tolerance. Their periods are 2π/0.999 = 6.289475 and 2π/1.0001 = 6.282557.
INSTANTIATE_TEST_SUITE_P(
    All, Properties,
    testing::Values(PropertiesCase{"normal", 1, 1,
                                   "in y-Richtung unverändert und in x-Richtung unverändert",
                                   "-1 <= y <=  1", " 6.283185"},
                    PropertiesCase{"both stretched", -2, 0.5,
                                   "in y-Richtung gestreckt und in x-Richtung gestreckt",
                                   "-2 <= y <=  2", " 12.566371"},
                    PropertiesCase{"both compressed", 0.5, 3,
                                   "in y-Richtung gestaucht und in x-Richtung gestaucht",
                                   "-.5 <= y <=  .5", " 2.094395"},
                    PropertiesCase{"minus one is unchanged too", -1, 0.999,
                                   "in y-Richtung unverändert und in x-Richtung gestreckt",
                                   "-1 <= y <=  1", " 6.289475"},
                    PropertiesCase{"just above one", 1.0001, 1.0001,
                                   "in y-Richtung gestreckt und in x-Richtung gestaucht",
                                   "-1.0001 <= y <=  1.0001", " 6.282557"}),
    testing_support::ByWhat{});

// 1/(100b) to 4 decimals; from b = 200 on that is 0, and the smallest step
// the rounding gives, that of b = 100, takes its place.
TEST(SineCosineStep, FollowsBAndNeverReaches0) {
  const double huge = std::numeric_limits<double>::max();
  const struct {
    // For b = 3, 1/300 rounds to 0.0033; for b = 199, 1/19900 is about 0.00005025 and still rounds
    // up to 0.0001. With the largest double, 100b itself leaves the range, yet the step is 0.0001
    // and no error.
    double b, step;
  } cases[] = {
      {1, 0.01},       {2, 0.005},
      {0.5, 0.02},     {3, 0.0033},
      {100, 0.0001},   {150, 0.0001},
      {199, 0.0001},   {200, 0.0001},
      {201, 0.0001},   {1e6, 0.0001},
      {1e300, 0.0001}, {huge, 0.0001},
      {0.001, 10},     {1e-300, 1 / (1e-300 * 100)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SineCosineStep(c.b), c.step) << c.b;
  }
}

// Only where the step is ours to choose is the curve drawn as a band.
TEST(SineCosineBandPeriod, OnlyWhereTheStepRoundsTo0) {
  for (const double b : {1.0, 3.0, 100.0, 150.0}) {
    EXPECT_FALSE(SineCosineBandPeriod(b)) << b;
  }
  for (const double b : {1e3, 1e15, std::numeric_limits<double>::max()}) {
    const std::optional<double> period = SineCosineBandPeriod(b);
    ASSERT_TRUE(period) << b;
    // The period may be slightly too long but not shorter than the true one: for b = 1000 it has
    // to lie between 0.0062831853 and 0.0062832.
    EXPECT_GE(*period, 2 * std::numbers::pi / b) << b;
    EXPECT_LE(*period, 2 * 3.1416 / b) << b;
  }
}

TEST(SineCosineStep, BeyondTheRangeOfADoubleIsError6) {
  try {
    // 100b is 1e-318, so its reciprocal would be 1e318. FAIL is reached when nothing is thrown.
    SineCosineStep(1e-320);
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, kErrorOverflow);
  }
}

} // namespace
