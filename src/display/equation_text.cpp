/*
 * Builds equation text by picking fixed pieces by the coefficients' signs and appending
 * NumberText, which brings its own blank or minus.
 */
#include "display/equation_text.h"

#include "display/line_pieces.h"
#include "display/number_text.h"

bool TakesPlusPiece(double coefficient) {
  return !(coefficient < 0);
}

// The first sign weighs 2, the second 1: (-3, 4) gives 2.
int SignVariant(double first, double second) {
  return (TakesPlusPiece(first) ? 0 : 2) + (TakesPlusPiece(second) ? 0 : 1);
}

std::string SignedTerm(double coefficient, std::string_view plusPiece, std::string_view minusPiece,
                       std::source_location where) {
  std::string text(TakesPlusPiece(coefficient) ? plusPiece : minusPiece);
  return text + NumberText(coefficient, where);
}

std::string SignVariantLine(const SignVariantTable& table, int variant, double first, double second,
                            std::source_location where) {
  // A variant outside 0 to 3 makes at throw std::out_of_range.
  const TwoTermPieces& pieces = table.at(static_cast<std::size_t>(variant));
  return JoinLine({pieces.beforeFirst, first, pieces.beforeSecond, second}, where);
}
