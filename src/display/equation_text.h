// Equation lines are fixed pieces and number texts joined without added blanks.
// Where a coefficient after an operator is tested, a positive one (or zero) takes
// the piece with "+" and brings its blank in the sign position; a negative one
// takes the piece without operator and its own "-" stands there instead.
#pragma once

#include "platform/codepage.h"

#include <array>
#include <source_location>
#include <string>
#include <string_view>

// Zero, negative zero included, counts as positive.
bool TakesPlusPiece(double coefficient);

// The row of a task's four-variant table of pieces for a line with two tested
// coefficients: 0 both positive, 1 only the second negative, 2 only the first
// negative, 3 both negative.
int SignVariant(double first, double second);

// The piece for the coefficient's sign followed by its NumberText.
std::string SignedTerm(double coefficient, std::string_view plusPiece, std::string_view minusPiece,
                       std::source_location where = std::source_location::current());

// The fixed pieces of a line with two tested numbers: before the first and
// before the second. A task's table has one row per SignVariant.
struct TwoTermPieces {
  std::string_view beforeFirst;
  std::string_view beforeSecond;
};
using SignVariantTable = std::array<TwoTermPieces, 4>;

// y = x² + px + q shown in vertex form (x + d)² + e, by SignVariant(d, e).
inline constexpr SignVariantTable kToVertexFormPieces = {{
    {"umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x +"_cp, ")² + "_cp},
    {"umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x +"_cp, ")² "_cp},
    {"umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x "_cp, ")² + "_cp},
    {"umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x "_cp, ")² "_cp},
}};

// The variant's row of the table with the two numbers' NumberText.
std::string SignVariantLine(const SignVariantTable& table, int variant, double first, double second,
                            std::source_location where = std::source_location::current());
