/*
 * Checks lines built from a mix of text pieces and numbers, both printed at a screen position and
 * joined into a string. Printing is read back from the text screen of a scripted machine, along
 * with the cursor, which must end at the start of the next row. The tests also cover the cut at
 * the right edge and the error for a number that is not finite.
 */
#include "display/line_pieces.h"
#include "display/run_time_error.h"
#include "platform/codepage.h"
#include "support/scripted_machine.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Hands back the caught error as a copy, or nothing if the call raised none, so a test can make
// several calls first and compare afterwards. Exceptions of other types pass through.
std::optional<RunTimeError> ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RunTimeError& error) {
    return error;
  }
  return std::nullopt;
}

class LinePieces : public testing::Test {
protected:
  LinePieces() { pc.machine().SetMode(platform::ScreenMode::Text, 7, 0); }

  testing_support::ScriptedMachine pc;
};

// On the screen a number brings its trailing blank; in the stored text it does not.
TEST_F(LinePieces, ScreenAndStoredTextDifferOnlyInTheBlankAfterANumber) {
  PrintLineAt(pc.machine(), 4, 3, {"S("_cp, 2.5, ";"_cp, -3.0, ")"_cp});
  EXPECT_EQ(pc.TextAt(4, 3, 12), "S( 2.5 ;-3 )");
  EXPECT_EQ(pc.machine().PrintCursor(), (platform::CellPos{5, 1}));
  EXPECT_EQ(JoinLine({"S("_cp, 2.5, ";"_cp, -3.0, ")"_cp}), "S( 2.5;-3)");
}

TEST_F(LinePieces, FixedPiecesStandAsTheyAre) {
  EXPECT_EQ(JoinLine({"x² "_cp, "+"_cp}), "x² +"_cp);
  PrintLineAt(pc.machine(), 2, 1, {"ƒ(x)"_cp});
  // The sign takes one cell with the single code 159, so the rest of the text starts in column 2.
  EXPECT_EQ(pc.machine().Text().At(2, 1).ch, 159);
  EXPECT_EQ(pc.TextAt(2, 2, 3), "(x)");
}

// A row that grows past column 80 ends there, and before a number it would cut:
// the row below keeps what it holds.
TEST_F(LinePieces, ARowIsCutAtColumnEightyAndLeavesTheNextRowAlone) {
  // From column 3 these 70 characters reach column 72, which leaves eight cells, 73 to 80, for the
  // pieces that follow.
  const std::string fill(70, 'x');
  struct Case {
    const char* name;
    // The list does not own its elements: they live as long as the cases array, so a Case copied
    // out of this test would be left with dangling pieces.
    std::initializer_list<LinePiece> pieces;
    std::string shown; // columns 3 to 80
  };
  // In the row with 0.25, "abcd" fills 73 to 76 and " .25" fills 77 to 80: the number stays
  // although its trailing blank no longer fits. In the row with -12.5678 the number is part of a
  // text piece and still goes as a whole, leaving only "abc".
  const Case cases[] = {
      {"a text", {fill, "abcdefghijkl"}, fill + "abcdefgh"},
      {"a number across the end", {fill, 1.0204081632653e31}, fill + std::string(8, ' ')},
      {"a number inside a piece across the end", {fill, "abc -12.5678"}, fill + "abc     "},
      {"a number that ends at the end", {fill, "abcd", 0.25, "x"}, fill + "abcd .25"},
      {"a number after the end", {fill, "abcdefgh", -2.5}, fill + "abcdefgh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pc.machine().SetMode(platform::ScreenMode::Text, 7, 0);
    // Written first, so that the longer row printed above it has something to damage if it runs
    // over.
    PrintLineAt(pc.machine(), 5, 3, {"below"});
    PrintLineAt(pc.machine(), 4, 3, c.pieces);
    EXPECT_EQ(pc.TextAt(4, 3, 78), c.shown);
    EXPECT_EQ(pc.TextAt(5, 1, 10), "  below   ");
    EXPECT_EQ(pc.machine().PrintCursor(), (platform::CellPos{5, 1}));
  }
}

// The line of the call, not one inside the line routines.
TEST_F(LinePieces, ANumberThatCannotBeShownIsAnOverflowAtTheCallersLine) {
  // Points at the very next row, where the call is made; nothing may come between the two.
  const int printLine = __LINE__ + 1;
  const auto printed = ErrorOf([this] { PrintLineAt(pc.machine(), 1, 1, {"y = "_cp, inf}); });
  const int joinLine = __LINE__ + 1;
  const auto joined = ErrorOf([] { JoinLine({"y = "_cp, -inf}); });
  // Stops the test here if no error came, because the checks below dereference both optionals.
  ASSERT_TRUE(printed.has_value());
  ASSERT_TRUE(joined.has_value());
  EXPECT_EQ(printed->number, kErrorOverflow);
  EXPECT_EQ(printed->line, printLine);
  EXPECT_EQ(joined->number, kErrorOverflow);
  EXPECT_EQ(joined->line, joinLine);
}

} // namespace
