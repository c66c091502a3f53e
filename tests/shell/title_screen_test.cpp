/*
 * Checks the text screen of px10 cell by cell: the title window, the menu bar, its pull-downs, and
 * the ways to stay in the menu or leave it. Each test plays a short script through Play, looks at
 * the exit status first, and then reads characters and colour attributes from a named snapshot.
 * Rows and columns count from 1.
 */
#include "support/case_name.h"
#include "support/play_run.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Play;
using testing_support::Snapshot;

// Exactly 80 characters, blanks included, as Row returns the full width. The titles start at
// columns 2, 13, 29, 45, 61 and 71, which the pull-down cases and the clicks rely on.
const std::string kBar =
    " Parabolx   Fkt.auswerten   Fkt.ermitteln   Schnittpunkte   Theorie   Sonstiges ";

TEST(TitleScreen, ShowsTitleWindowAndMenuBar) {
  const auto run = Play("px10", "snap title\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("title");
  EXPECT_EQ(s.mode, "mode 0");
  EXPECT_EQ(s.beeps, 0);
  EXPECT_EQ(s.Row(1), kBar);
  // Twelve blanks and then the name, which therefore starts at column 28.
  EXPECT_EQ(s.TextAt(19, 16, 25), "            Parabolix 1.0");
  EXPECT_EQ(s.TextAt(20, 16, 48), "Lernprogramm für Schüler der Sekundarstufe I zum");
  EXPECT_EQ(s.TextAt(21, 16, 43), "      Arbeiten mit Quadratischen Funktionen");
  // The inside of the window runs from column 15 to 64, between the frame's columns 14 and 65;
  // this row holds nothing but blanks.
  EXPECT_EQ(s.TextAt(22, 15, 50), std::string(50, ' '));
  EXPECT_EQ(s.TextAt(18, 14, 1), "╔");
  EXPECT_EQ(s.TextAt(23, 65, 1), "╝");
  // The high digit is the background and the low one the foreground: 0x1F is white on blue.
  EXPECT_EQ(s.AttrAt(20, 16), 0x1F);
  EXPECT_EQ(s.AttrAt(18, 14), 0x1F);
  EXPECT_EQ(s.AttrAt(10, 10), 0x31); // blue on cyan
  EXPECT_EQ(s.AttrAt(1, 1), 0x1B);
  EXPECT_EQ(s.AttrAt(1, 80), 0x1B);
  EXPECT_EQ(s.AttrAt(1, 2), 0x1B);  // the bar title
  EXPECT_EQ(s.AttrAt(1, 13), 0x1C); // the bar starts on the first pull-down title
  EXPECT_EQ(s.AttrAt(1, 25), 0x1C);
  EXPECT_EQ(s.AttrAt(1, 29), 0x1B);
}

struct PulldownCase {
  const char* keys;
  // The column in kBar where the title starts, counted from 1.
  int titleCol;
  std::vector<std::string> items;
};

class Pulldowns : public testing::TestWithParam<PulldownCase> {};

TEST_P(Pulldowns, OpenBelowTheirTitles) {
  const PulldownCase& c = GetParam();
  // The keys must end with a line break, or the snap command would run into the last of them.
  const auto run = Play("px10", std::string(c.keys) + "snap open\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("open");
  EXPECT_EQ(s.AttrAt(1, c.titleCol), 0x1C);
  std::size_t width = 0;
  for (const auto& item : c.items) {
    // size() counts bytes, which equals the screen cells only while the items are plain ASCII.
    width = std::max(width, item.size());
  }
  // Frame and items sit at the title's column, moved left where they would leave the screen.
  const int frameCol = std::min(c.titleCol - 1, 80 - 2 - static_cast<int>(width) - 3);
  // For Theorie at column 61 the widest item has 31 characters, so the frame moves to min(60, 44)
  // = 44; Fkt.auswerten at 13 has room and keeps column 12.
  EXPECT_EQ(s.TextAt(2, frameCol, 1), "┌");
  EXPECT_EQ(s.AttrAt(2, frameCol), 0x1E);
  for (std::size_t i = 0; i < c.items.size(); ++i) {
    const int row = 3 + static_cast<int>(i);
    EXPECT_EQ(s.TextAt(row, frameCol + 2, static_cast<int>(c.items[i].size())), c.items[i]);
    // The open list starts with its first item selected, in 0x0B throughout. In the other items
    // the first letter stands out in 0x1C against 0x1B for the rest.
    EXPECT_EQ(s.AttrAt(row, frameCol + 2), i == 0 ? 0x0B : 0x1C) << c.items[i];
    EXPECT_EQ(s.AttrAt(row, frameCol + 3), i == 0 ? 0x0B : 0x1B) << c.items[i];
  }
  // The row just below the last item: three items fill rows 3 to 5, the frame closes in row 6 and
  // the shadow falls on row 7.
  const int bottom = 3 + static_cast<int>(c.items.size());
  EXPECT_EQ(s.TextAt(bottom, frameCol, 1), "└");
  EXPECT_EQ(s.AttrAt(bottom + 1, frameCol + 2), 0x08); // shadow
}

// The cases open the lists in different ways: Enter, Down, a title's letter, and Alt with the
// letter. Two titles begin with S, so the second Alt+S reaches Sonstiges at column 71.
INSTANTIATE_TEST_SUITE_P(
    All, Pulldowns,
    testing::Values(
        PulldownCase{"key Enter\n", 13, {"Scheitelpunktsform", "Normalform", "allgemeine Form"}},
        PulldownCase{"key Right\nkey Down\n",
                     29,
                     {"Nullstellen sind vorgeben", "Scheitelpunkt ist vorgeben",
                      "Zwei beliebige Paare sind vorgeben"}},
        PulldownCase{"key Right 2\nkey Enter\n",
                     45,
                     {"lin.Funktion und quadr.Funktion", "zwei quadr.Funktionen"}},
        PulldownCase{"key t\n",
                     61,
                     {"Begriff >Quadratische Funktion<", "Normalform", "allgemeine Form",
                      "Scheitelpunktsform"}},
        PulldownCase{"key Alt+S\nkey Alt+S\n", 71, {"Extras", "Hilfe", "Programm verlassen"}}),
    testing_support::ByField<&PulldownCase::keys>{});

TEST(MainMenu, EscOnTheBarStaysInTheMenu) {
  const auto run = Play("px10", "key Esc\nkey Esc\nsnap still\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("still").Row(1), kBar);
  EXPECT_EQ(run.Snap("still").TextAt(19, 28, 13), "Parabolix 1.0");
}

TEST(MainMenu, ProgrammVerlassenEndsWithStatusZero) {
  // The snap line comes after the choice to leave, so a snapshot "never" would mean that the
  // program went on running.
  const auto run = Play("px10", "key s\nkey s\nkey p\nsnap never\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.snaps.count("never"), 0u);
  // The same way by mouse: the third item stands in row 5, and the frame, moved left to column 57,
  // puts its text at column 59.
  const auto byMouse = Play("px10", "click 1 72\nclick 5 60\nsnap never\n");
  EXPECT_EQ(byMouse.status, 0) << byMouse.errors;
  EXPECT_EQ(byMouse.snaps.count("never"), 0u);
}

} // namespace
