// What the three analysis tasks work out from their entries, without any
// screen: the exact values behind the rounded rows, and the run-time errors.
#include "display/run_time_error.h"
#include "support/case_name.h"
#include "support/error_raised.h"
#include "tasks/analysis/general_form.h"
#include "tasks/analysis/normal_form.h"
#include "tasks/analysis/vertex_form.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

using testing_support::ErrorRaised;

// An ASSERT leaves only this helper, not the calling test, but it does keep a one-sided pair of
// optionals from being dereferenced. The order counts: x01 is the larger zero in the cases below,
// also where a is negative.
void ExpectZeros(const std::optional<Zeros>& zeros, const std::optional<Zeros>& expected) {
  ASSERT_EQ(zeros.has_value(), expected.has_value());
  if (zeros) {
    EXPECT_DOUBLE_EQ(zeros->x01, expected->x01);
    EXPECT_DOUBLE_EQ(zeros->x02, expected->x02);
  }
}

// intercept and q are both d² + e, the first as computed and the second rounded, so they are kept
// apart. p is 2d.
struct VertexFormCase {
  const char* what;
  vertex_form::Entries in;
  double intercept, p, q;
  std::optional<Zeros> zeros;
};

void PrintTo(const VertexFormCase& c, std::ostream* os) {
  *os << c.what;
}

class VertexFormResult : public testing::TestWithParam<VertexFormCase> {};

// The normal form is rounded to 3 decimals, the intercept is not; the
// discriminant is -e, so e > 0 has no zeros.
TEST_P(VertexFormResult, HoldsTheNormalFormAndTheZeros) {
  const VertexFormCase& c = GetParam();
  const vertex_form::Result r = vertex_form::Compute(c.in);
  EXPECT_DOUBLE_EQ(r.intercept, c.intercept);
  EXPECT_DOUBLE_EQ(r.p, c.p);
  EXPECT_DOUBLE_EQ(r.q, c.q);
  ExpectZeros(r.zeros, c.zeros);
}

INSTANTIATE_TEST_SUITE_P(
    All, VertexFormResult,
    testing::Values(
        VertexFormCase{"no zeros above the axis", {2, 3}, 7, 4, 7, std::nullopt},
        VertexFormCase{"vertex at the origin", {0, 0}, 0, 0, 0, Zeros{0, 0}},
        VertexFormCase{"both negative", {-1.5, -2.25}, 0, -3, 0, Zeros{3, 0}},
        VertexFormCase{"zeros to 3 decimals", {2, -5}, -1, 4, -1, Zeros{0.236, -4.236}},
        VertexFormCase{"one double zero", {20, 0}, 400, 40, 400, Zeros{-20, -20}},
        VertexFormCase{
            "normal form rounded, intercept exact", {0.0004, 0}, 1.6e-7, 0.001, 0, Zeros{0, 0}},
        VertexFormCase{"a tiny e below 0 still has zeros", {0, -1e-8}, -1e-8, 0, 0, Zeros{0, 0}}),
    testing_support::ByWhat());

// Unlike the vertex form, the result checked here carries the discriminant itself, also when it is
// negative and zeros is empty.
struct NormalFormCase {
  const char* what;
  normal_form::Entries in;
  double discriminant;
  std::optional<Zeros> zeros;
};

void PrintTo(const NormalFormCase& c, std::ostream* os) {
  *os << c.what;
}

class NormalFormResult : public testing::TestWithParam<NormalFormCase> {};

// D = p²/4 - q unrounded; the zeros -p/2 ± √D to 3 decimals.
TEST_P(NormalFormResult, HoldsTheDiscriminantAndTheZeros) {
  const NormalFormCase& c = GetParam();
  const normal_form::Result r = normal_form::Compute(c.in);
  EXPECT_DOUBLE_EQ(r.discriminant, c.discriminant);
  ExpectZeros(r.zeros, c.zeros);
}

// For p = 1, q = 0.1: D = 0.25 - 0.1 = 0.15 and √D = 0.3873, so -0.5 ± 0.3873 gives -0.113 and
// -0.887. The last bits of D may differ from the literal 0.15; EXPECT_DOUBLE_EQ allows 4 units in
// the last place.
INSTANTIATE_TEST_SUITE_P(
    All, NormalFormResult,
    testing::Values(NormalFormCase{"zero discriminant", {2, 1}, 0, Zeros{-1, -1}},
                    NormalFormCase{"two zeros", {-4, 3}, 1, Zeros{3, 1}},
                    NormalFormCase{"no zeros", {0, 1}, -1, std::nullopt},
                    NormalFormCase{"zeros to 3 decimals", {1, 0.1}, 0.15, Zeros{-0.113, -0.887}},
                    NormalFormCase{"empty entries", {0, 0}, 0, Zeros{0, 0}}),
    testing_support::ByWhat());

// f holds a, b and c in that order, with a other than 0, since Compute divides by it. xs and ys
// are the vertex.
struct GeneralFormCase {
  const char* what;
  Parabola f;
  double discriminant, xs, ys;
  std::optional<Zeros> zeros;
};

void PrintTo(const GeneralFormCase& c, std::ostream* os) {
  *os << c.what;
}

class GeneralFormResult : public testing::TestWithParam<GeneralFormCase> {};

// The discriminant and the zeros are those of the normalised form
// x² + (b/a)x + c/a, the zeros to 4 decimals; the vertex is exact.
TEST_P(GeneralFormResult, HoldsTheNormalisedDiscriminantAndTheVertex) {
  const GeneralFormCase& c = GetParam();
  const general_form::Result r = general_form::Compute(c.f);
  EXPECT_DOUBLE_EQ(r.discriminant, c.discriminant);
  EXPECT_DOUBLE_EQ(r.xs, c.xs);
  EXPECT_DOUBLE_EQ(r.ys, c.ys);
  ExpectZeros(r.zeros, c.zeros);
}

// For -2, 4, 1 the normalised form is x² - 2x - 0.5, so D = 1 + 0.5 = 1.5 and the zeros are 1 ±
// 1.2247, while ys = -2 + 4 + 1 = 3 uses the entered a. The fractions are written with 1.0 because
// 1 / 36 in integers would be 0.
INSTANTIATE_TEST_SUITE_P(
    All, GeneralFormResult,
    testing::Values(
        GeneralFormCase{"normal parabola", {1, -4, 3}, 1, 2, -1, Zeros{3, 1}},
        GeneralFormCase{"a negative", {-2, 4, 1}, 1.5, 1, 3, Zeros{2.2247, -0.2247}},
        GeneralFormCase{"no zeros", {0.5, 0, 2}, -4, 0, 2, std::nullopt},
        GeneralFormCase{"zero discriminant", {-1, 2, -1}, 0, 1, 0, Zeros{1, 1}},
        GeneralFormCase{
            "vertex not rounded", {3, 1, 0}, 1.0 / 36, -1.0 / 6, -1.0 / 12, Zeros{0, -0.3333}}),
    testing_support::ByWhat());

// A result beyond the range of a double is the task's run-time error 6,
// raised before any row is written.
TEST(AnalysisResults, OverflowIsError6) {
  // d² would be 1e400, past the limit of about 1.8e308.
  EXPECT_EQ(ErrorRaised([] { vertex_form::Compute({1e200, 0}); }), kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] { vertex_form::Compute({1e308, -1e308}); }), kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] { normal_form::Compute({1e200, 1}); }), kErrorOverflow);
  // The counterpart that must pass: D = 1.7e308 still fits, and its root is far smaller.
  EXPECT_EQ(ErrorRaised([] { normal_form::Compute({0, -1.7e308}); }), std::nullopt);
  // Here b/a overflows, in the next line c/a, although each entry alone is in range.
  EXPECT_EQ(ErrorRaised([] { general_form::Compute({1e-300, 1e300, 0}); }), kErrorOverflow);
  EXPECT_EQ(ErrorRaised([] { general_form::Compute({1e-200, 0, 1e200}); }), kErrorOverflow);
  // The quotient 2e153 and the normalised D = 1e306 both fit; it is the vertex, at y = -b²/4a =
  // -1e316, that does not.
  EXPECT_EQ(ErrorRaised([] { general_form::Compute({1e10, 2e163, 0}); }), kErrorOverflow);
}

} // namespace
