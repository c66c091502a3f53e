/*
 * Plays short scripts of keys and clicks through the program and checks the screens saved by their
 * snap commands. The scripts start with one of two prefixes that lead through the menu to the
 * extras screen or the help pop-up. The run's status is asserted before a snapshot is read, so a
 * failed run reports its own errors. Snapshot texts are UTF-8, so a cell can take more than one
 * byte.
 */
#include "support/play_run.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Play;
using testing_support::Snapshot;

// Two titles share the letter s: the first press opens one of them and the second moves on to the
// other. The last letter then chooses the item.
const std::string kToExtras = "key s\nkey s\nkey e\n";
const std::string kToHelp = "key s\nkey s\nkey h\n";

struct ButtonLine {
  int row;
  int col;
  std::string caption;
};

// The position is that of the button's left margin. The seven function captions are padded to 21
// characters, which makes those buttons equally wide.
const std::vector<ButtonLine> kButtons = {
    {4, 8, "lineare Funktionen   "},  {7, 8, "Potenzfunktionen     "},
    {10, 8, "Exponentialfunktionen"}, {13, 8, "Funktionen 3.Grades  "},
    {16, 8, "Sinusfunktionen      "}, {19, 8, "Kosinusfunktionen    "},
    {22, 8, "Tangensfunktionen    "}, {22, 50, "zum Hauptmenü..."},
};

// Shared by the tests in which input must change nothing, so they compare the whole screen and not
// just one text.
void ExpectExtrasScreen(const Snapshot& s) {
  EXPECT_EQ(s.mode, "mode 0");
  EXPECT_EQ(s.TextAt(6, 40, 32), "Im Unterprogramm >Extras< kannst");
  EXPECT_EQ(s.TextAt(8, 40, 29), "Du auch den allergrößten Teil");
  EXPECT_EQ(s.TextAt(10, 40, 28), "von Aufgaben zu den anderen,");
  EXPECT_EQ(s.TextAt(12, 40, 25), "in der Sekundarstufe I zu");
  EXPECT_EQ(s.TextAt(14, 40, 31), "behandelnden Funktionen lösen !");
  EXPECT_EQ(s.TextAt(4, 38, 1), "╔");
  EXPECT_EQ(s.TextAt(16, 74, 1), "╝");
  EXPECT_EQ(s.AttrAt(6, 40), 0x2F);
  EXPECT_EQ(s.AttrAt(1, 1), 0x31); // no menu bar here
  // The width is counted in cells but size() in bytes. The ü takes two bytes, so the caption in
  // column 50 has 17 bytes for 16 cells and one is taken off.
  for (const auto& button : kButtons) {
    // The caption inside the button's one-blank margin.
    EXPECT_EQ(s.TextAt(button.row, button.col + 1,
                       static_cast<int>(button.caption.size()) - (button.col == 50 ? 1 : 0)),
              button.col == 50 ? std::string("zum Hauptmen\xC3\xBC...") : button.caption);
  }
}

TEST(ExtrasScreen, ShowsInfoWindowAndButtons) {
  const auto run = Play("px10", kToExtras + "snap extras\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ExpectExtrasScreen(run.Snap("extras"));
}

TEST(ExtrasScreen, OnlyItsKeysLeaveIt) {
  // L and M are hot keys in the wrong case. Their codes differ from those of l and m, so the
  // screen must ignore them like Enter and Esc.
  const auto run = Play("px10", kToExtras + "key L\nkey Enter\nkey Esc\nkey M\nsnap stays\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ExpectExtrasScreen(run.Snap("stays"));
}

TEST(ExtrasScreen, LeavesToTheMainMenu) {
  for (const std::string leave : {"key m\n", "click 22 55\n"}) {
    const auto run = Play("px10", kToExtras + leave + "snap menu\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Snapshot& s = run.Snap("menu");
    EXPECT_EQ(s.TextAt(1, 2, 8), "Parabolx") << leave;
    EXPECT_EQ(s.TextAt(19, 28, 13), "Parabolix 1.0") << leave;
  }
}

TEST(ExtrasScreen, AClickBesideTheButtonsDoesNothing) {
  // The first click falls inside the information window, on the same row as a button, and the
  // second on empty background.
  const auto run = Play("px10", kToExtras + "click 10 60\nclick 2 2\nsnap stays\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ExpectExtrasScreen(run.Snap("stays"));
}

const std::vector<std::string> kHelpLines = {
    ">m<...zurück zum Hauptmenü",
    ">g<...Vergrößern des Abstandes im Koordinatensystem",
    ">k<...Verkleinern des Abstandes im Koordinatensystem",
    ">d<...Ausdrucken eines Ergebnisblattes",
    "      (Nur in bestimmten Programmteilen möglich !)",
    ">r<...Raster über Koordinatensystem legen,bzw.wieder",
    "      wegnehmen",
    ">s<...Speichern der aktuellen Funktion",
    ">c<...Speicher wieder löschen",
    ">z<...gespeicherte Funktion einzeichnen",
};

TEST(HelpPopup, ListsTheGraphCommands) {
  const auto run = Play("px10", kToHelp + "snap help\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("help");
  EXPECT_EQ(s.TextAt(5, 30, 23), "Die Tastaturbelegung ! ");
  EXPECT_EQ(s.TextAt(5, 5, 1), "╔");
  EXPECT_EQ(s.TextAt(18, 77, 1), "╝");
  for (std::size_t i = 0; i < kHelpLines.size(); ++i) {
    const int row = 7 + static_cast<int>(i);
    // Reads 52 cells, the length of the longest lines, and compares as many bytes as the expected
    // line has, so blanks after a shorter line do not matter.
    EXPECT_EQ(s.TextAt(row, 7, 52).substr(0, kHelpLines[i].size()), kHelpLines[i]);
    EXPECT_EQ(s.AttrAt(row, 7), 0x2F);
  }
  EXPECT_EQ(s.AttrAt(5, 30), 0x2F);
  EXPECT_EQ(s.AttrAt(19, 78), 0x08);                            // shadow
  EXPECT_EQ(s.TextAt(1, 2, 8), "Parabolx");                     // the bar stays visible
  // Row 19 lies under the pop-up's bottom shadow, which changes the attributes but leaves the
  // characters readable.
  EXPECT_EQ(s.TextAt(19, 16, 25), "            Parabolix 1.0"); // below the pop-up
}

TEST(HelpPopup, AnyKeyOrClickCloses) {
  // The click is in the bottom left corner, outside the pop-up, and still closes it.
  for (const std::string close : {"key Esc\n", "key x\n", "key F1\n", "click 25 1\n"}) {
    const auto run = Play("px10", kToHelp + close + "snap menu\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Snapshot& s = run.Snap("menu");
    // The first help line filled exactly these 26 cells, so blanks here show that the pop-up is
    // gone.
    EXPECT_EQ(s.TextAt(7, 7, 26), "                          ") << close;
    EXPECT_EQ(s.AttrAt(1, 13), 0x1C) << close; // back in the menu bar
  }
}

} // namespace
