/*
 * Checks printing a number at the cursor of a machine's screen: its text, one trailing blank, the
 * colours, and the cursor afterwards. The fixture owns a machine with a backend that offers no
 * input, and tests read the cells back after setting a mode and a position. The parameterized part
 * fills a row up to a given column and sees whether the number stays there or moves to the next
 * row.
 */
#include "display/number_text.h"
#include "platform/machine.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class NoInput : public platform::Backend {
public:
  // Leaves at once by exception, so that code which starts waiting for a key cannot hang the test.
  void AwaitInput(platform::Machine&) override { throw platform::ProgramExit{0}; }
  void Beep(platform::Machine&) override {}
};

class PrintNumberTest : public testing::Test {
protected:
  std::string TextAt(int row, int col, int count) const {
    std::string text;
    for (int c = col; c < col + count; ++c) {
      text += static_cast<char>(machine_.Text().At(row, c).ch);
    }
    return text;
  }

  // Must be declared before machine_, which is constructed with a reference to it; members are
  // built in this order and destroyed in reverse.
  NoInput backend_;
  platform::Machine machine_{backend_};
};

TEST_F(PrintNumberTest, WritesTheTextAndABlankInTheCurrentColours) {
  machine_.SetMode(platform::ScreenMode::Text, 7, 0);
  machine_.SetColours(14, 1);
  machine_.Locate(3, 10);
  PrintNumber(machine_, -2.5);
  EXPECT_EQ(TextAt(3, 10, 5), "-2.5 ");
  // Column 14 holds the trailing blank, as "-2.5" takes 10 to 13. It must carry the colours too:
  // background 1 in the high four bits, foreground 14 (E) in the low ones.
  EXPECT_EQ(machine_.Text().At(3, 14).attr, 0x1E);
  EXPECT_EQ(machine_.PrintCursor(), (platform::CellPos{3, 15}));
}

TEST_F(PrintNumberTest, NumbersBetweenPiecesAreFramedBySignAndBlank) {
  machine_.SetMode(platform::ScreenMode::Text, 7, 0);
  machine_.Locate(1, 1);
  machine_.Print("S(");
  PrintNumber(machine_, 2);
  machine_.Print(";");
  PrintNumber(machine_, -3);
  machine_.Print(")");
  EXPECT_EQ(TextAt(1, 1, 10), "S( 2 ;-3 )");
}

TEST_F(PrintNumberTest, ZeroIsPrintedWithSignPosition) {
  machine_.SetMode(platform::ScreenMode::Text, 7, 0);
  machine_.Locate(1, 1);
  PrintNumber(machine_, -0.0);
  EXPECT_EQ(TextAt(1, 1, 3), " 0 ");
}

TEST_F(PrintNumberTest, WritesOnTheGraphicsScreen) {
  machine_.SetMode(platform::ScreenMode::Graphics, 15, 0);
  machine_.Locate(28, 4);
  PrintNumber(machine_, 11);
  // Column 4 is the sign position, so the digits start at 5; the blank in column 7 then leaves the
  // cursor at 8.
  EXPECT_EQ(machine_.Graphics().RecordedChar(28, 5), '1');
  EXPECT_EQ(machine_.Graphics().RecordedChar(28, 6), '1');
  EXPECT_EQ(machine_.PrintCursor(), (platform::CellPos{28, 8}));
}

struct WrapCase {
  int usedColumns; // already written in the row
  double value;
  bool wraps;
};

// PrintNumberTest already brings testing::Test, so only the parameter interface is added;
// TestWithParam would add a second Test base.
class PrintNumberWrap : public PrintNumberTest, public testing::WithParamInterface<WrapCase> {};

// The trailing blank counts: a text only fits if the blank fits too.
TEST_P(PrintNumberWrap, StartsANewRowWhenTheTextDoesNotFit) {
  const auto& c = GetParam();
  const std::string expected = NumberText(c.value) + " ";
  machine_.SetMode(platform::ScreenMode::Text, 7, 0);
  machine_.Locate(5, 1);
  machine_.Print(std::string(c.usedColumns, 'x'));
  PrintNumber(machine_, c.value);
  const int size = static_cast<int>(expected.size());
  if (c.wraps) {
    EXPECT_EQ(TextAt(6, 1, size), expected);
    // The rest of the old row has to stay blank, which shows that no part of the number was
    // written before the move.
    EXPECT_EQ(TextAt(5, c.usedColumns + 1, 80 - c.usedColumns),
              std::string(80 - c.usedColumns, ' '));
  } else {
    EXPECT_EQ(TextAt(5, c.usedColumns + 1, size), expected);
    EXPECT_EQ(TextAt(6, 1, size), std::string(size, ' '));
  }
}

// " 2 " takes three cells and ends exactly at column 80 after 77 used ones; " 12 " takes four, so
// 76 is its limit and 77 wraps. 1234567890123456 prints as 22 cells with its exponent, too many
// after 60.
INSTANTIATE_TEST_SUITE_P(RowEnd, PrintNumberWrap,
                         testing::Values(WrapCase{77, 2, false}, WrapCase{76, 12, false},
                                         WrapCase{77, 12, true}, WrapCase{78, 12, true},
                                         WrapCase{80, 2, true},
                                         WrapCase{60, 1234567890123456, true},
                                         WrapCase{0, 1234567890123456, false}),
                         testing_support::ByField<&WrapCase::value>{});

} // namespace
