/*
 * Plays scripts of keys and clicks to the installer and compares what stands on its text screen,
 * cell by cell, and what it leaves in the home folder. A script walks through the screens in their
 * order: Esc leaves the path dialog for the summary, and there the key i or a click starts the
 * copy that ends in the report. A "snap" line in the script stores the screen under a name, which
 * the test then looks up with Snap(). Rows and columns count from 1, and widths are in characters,
 * so the two helpers at the top turn UTF-8 bytes into characters first.
 */
#include "install/install_folders.h"
#include "support/case_name.h"
#include "support/play_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using install_testing::SmallDistribution;
using install_testing::TempFolder;
using testing_support::Play;
using testing_support::PlayResult;
using testing_support::Snapshot;
namespace fs = std::filesystem;

int CharCount(const std::string& utf8) {
  int count = 0;
  for (const char c : utf8) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "ü" is two bytes but
    // adds 1.
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }
  return count;
}

// The screen rows the report's lines fill: 80 characters each, a longer
// line going on in the next row.
std::vector<std::string> ScreenRows(const std::string& output) {
  std::vector<std::string> rows;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> characters;
    for (const char c : line) {
      if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
        // Needs a character to append to, so a line must be valid UTF-8 and not begin with a
        // continuation byte.
        characters.back() += c;
      } else {
        characters.emplace_back(1, c);
      }
    }
    // The test for start == 0 gives an empty line its one blank row. A line of exactly 80
    // characters fills one row, one of 81 a second row with 1 character and 79 blanks.
    for (std::size_t start = 0; start == 0 || start < characters.size(); start += 80) {
      const std::size_t end = std::min(start + 80, characters.size());
      std::string row;
      for (std::size_t i = start; i < end; ++i) {
        row += characters[i];
      }
      rows.push_back(row + std::string(80 - (end - start), ' '));
    }
  }
  return rows;
}

// The installer built in the tree, copying from a small distribution into a fresh home.
class InstallScreens : public testing::Test {
protected:
  // Drive A: is the distribution and C: the home. Runs within one test share both folders, so a
  // second run sees what the first one left there.
  PlayResult Run(const std::string& script) {
    return Play("install", script,
                "--drive A=" + testing_support::ShellQuoted(source.folder.str()) +
                    " --drive C=" + testing_support::ShellQuoted(home.str()));
  }
  SmallDistribution source;
  TempFolder home{"home"};
};

TEST_F(InstallScreens, WelcomeLineAndPathDialog) {
  const auto run = Run("snap dialog\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("dialog");
  EXPECT_EQ(s.mode, "mode 0");
  EXPECT_EQ(s.TextAt(3, 10, 50), "Willkommen im Install-Programm für Parabolix 1.0 !");
  EXPECT_EQ(s.AttrAt(3, 10), 0x34); // red on cyan
  EXPECT_EQ(s.AttrAt(1, 1), 0x34);
  EXPECT_EQ(s.TextAt(5, 7, 1), "╔");
  EXPECT_EQ(s.TextAt(9, 72, 1), "╝");
  EXPECT_EQ(s.TextAt(5, 22, 36), "Gib bitte den gewünschten Pfad ein !");
  EXPECT_EQ(s.TextAt(7, 9, 13), "Verzeichnis :");
  // The default path has 11 characters, so 19 blanks fill up the field of 30, columns 32 to 61.
  EXPECT_EQ(s.TextAt(7, 32, 30), "c:\\parabolx" + std::string(19, ' '));
  // The field shows 30 characters, not the kit's usual 25.
  EXPECT_EQ(s.AttrAt(7, 61), s.AttrAt(7, 32));
  // Column 62 is the first cell past the field and must differ in colour; otherwise the field
  // would be wider than 30.
  EXPECT_NE(s.AttrAt(7, 62), s.AttrAt(7, 32));
}

// The x typed after two Enters still lands in the path, which shows that the dialog stayed open;
// only Esc brings the summary.
TEST_F(InstallScreens, EnterOnlyEndsTheEdit) {
  const auto run = Run("key Enter\nkey Enter\ntype x\nsnap dialog\nkey Esc\nsnap summary\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("dialog").TextAt(7, 32, 12), "c:\\parabolxx");
  EXPECT_EQ(run.Snap("summary").TextAt(6, 4, 34), "Verzeichnis c:\\parabolxx angelegt.");
}

// A blank path would be the drive's folder itself, where a pupil's own
// files lie: Esc is refused with a beep and a line, the field stays open.
TEST_F(InstallScreens, ABlankPathIsRefused) {
  for (const char* blank : {"", "   "}) {
    // Eleven Backspaces clear the default path exactly. After the refusal the x is added to what
    // is in the field, so three blanks become "   x", and the summary shows them too.
    const auto run = Run("key Backspace 11\ntype " + std::string(blank) +
                         "\nkey Esc\nsnap refused\ntype x\nkey Esc\nsnap summary\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const Snapshot& refused = run.Snap("refused");
    EXPECT_EQ(refused.beeps, 1) << blank;
    EXPECT_EQ(refused.TextAt(5, 22, 36), "Gib bitte den gewünschten Pfad ein !");
    EXPECT_EQ(refused.TextAt(11, 10, 58),
              "Ein leerer Pfad geht nicht. Gib bitte ein Verzeichnis an !");
    EXPECT_EQ(refused.AttrAt(11, 10), 0x34);
    const std::string summary = "Verzeichnis " + std::string(blank) + "x angelegt.";
    EXPECT_EQ(run.Snap("summary").TextAt(6, 4, CharCount(summary)), summary);
  }
}

struct SummaryCase {
  const char* what;
  // Whole script lines, each with its line break, because "key Esc" is appended directly; empty
  // keeps the default path.
  const char* keys; // in the path dialog, before Esc
  std::string targetDir;
};

// GoogleTest finds this by overload and prints the case's description instead of its raw bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) {
  *os << c.what;
}

class Summary : public InstallScreens, public testing::WithParamInterface<SummaryCase> {};

TEST_P(Summary, ShowsTwoWindowsWithThePath) {
  const auto run = Run(std::string(GetParam().keys) + "key Esc\nsnap summary\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const Snapshot& s = run.Snap("summary");
  const std::string& dir = GetParam().targetDir;
  const std::vector<std::pair<int, std::string>> texts = {
      {3, "O.K. Eingabe abgeschlossen !"},
      {5, "Nach dem Anklicken des linken Mausbuttons wird auf der Festplatte das"},
      {6, "Verzeichnis " + dir + " angelegt."},
      {7, "In dieses Verzeichnis werden danach u.a.folgende Dateien kopiert :"},
      {9, "PX10.EXE     - ausführendes Programm"},
      {15, "Nach der Installation kannst Du das Programm folgendermaßen  starten :"},
      {17, "                1  In das Verzeichnis " + dir + " wechseln !"},
      {18, "                2. >px10< und >ENTER< eintippen !"},
      {20, "Viel Spaß und gute Lernerfolge wünscht Dir der Programmautor !"},
  };
  for (const auto& [row, text] : texts) {
    // A long path runs over the frame and is cut at the screen's edge.
    const int shown = std::min(CharCount(text), 77);
    EXPECT_EQ(s.TextAt(row, 4, shown), shown < 77 ? text : text.substr(0, 77)) << row;
    EXPECT_EQ(s.AttrAt(row, 4), 0x2F) << row;
  }
  for (const auto& [row, col, corner] : std::vector<std::tuple<int, int, std::string>>{
           {2, 2, "╔"}, {11, 77, "╝"}, {14, 2, "╔"}, {21, 77, "╝"}}) {
    EXPECT_EQ(s.TextAt(row, col, 1), corner) << row;
    EXPECT_EQ(s.AttrAt(row, col), 0x2F) << row;
  }
  EXPECT_EQ(s.TextAt(12, 4, 74), std::string(74, ' ')); // only shadow between the windows
  EXPECT_EQ(s.TextAt(24, 11, 13), "Installieren ");
  EXPECT_EQ(s.TextAt(24, 31, 13), "Abbrechen    ");
  // The high four bits of an attribute are the background, so 0x34 and 0x31 both give 3.
  EXPECT_EQ(s.AttrAt(1, 1) >> 4, 3); // cyan beside the windows
}

// In the third case the first blank ends the word "type" and the other two are typed. In the last,
// 11 characters are there already, so of the 27 typed only 19 fit: the backslash and a to r.
INSTANTIATE_TEST_SUITE_P(
    All, Summary,
    testing::Values(SummaryCase{"the default", "", "c:\\parabolx"},
                    SummaryCase{"an edited path", "key Backspace 8\ntype lernen\n", "c:\\lernen"},
                    SummaryCase{"blanks before a name", "key Backspace 11\ntype   x\n", "  x"},
                    SummaryCase{"at most thirty characters", "type \\abcdefghijklmnopqrstuvwxyz\n",
                                "c:\\parabolx\\abcdefghijklmnopqr"}),
    testing_support::ByWhat());

// The click in column 50 lies right of both buttons, which end at columns 23 and 43. Had anything
// here pressed one, the summary would be gone or files would lie in the home.
TEST_F(InstallScreens, UpperCaseLettersDoNotPressTheButtons) {
  const auto run = Run("key Esc\nkey I\nkey A\nkey Enter\nclick 24 50\nsnap summary\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("summary").TextAt(3, 4, 28), "O.K. Eingabe abgeschlossen !");
  EXPECT_TRUE(run.output.empty()) << run.output;
  EXPECT_TRUE(fs::is_empty(home.path()));
}

struct ButtonCase {
  const char* what;
  const char* press;
  bool copies;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << c.what;
}

class Buttons : public InstallScreens, public testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, InstallCopiesAndCancelEndsWithoutCopying) {
  const auto run = Run(std::string("key Esc\n") + GetParam().press + "\nsnap report\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  // The subfolder is named as left out.
  const std::vector<std::string> report = {
      "Quelldateien werden gelesen...",
      "A:\\LIESMICH.TXT",
      "A:\\px10",
      "A:\\unterordner wird nicht kopiert: ein Verzeichnis.",
      "A:\\zahlen.dat",
      "3 Datei(en) kopiert",
      "Parabolix 1.0 ist jetzt im Verzeichnis c:\\parabolx\\ (" +
          (home.path() / "parabolx").string() + ") installiert."};
  // Cancelling ends the program before the script reaches its "snap", so asking for the report's
  // snapshot here would find none.
  if (!GetParam().copies) {
    EXPECT_TRUE(run.snaps.empty()); // ended at once
    EXPECT_TRUE(run.output.empty()) << run.output;
    EXPECT_TRUE(fs::is_empty(home.path()));
    return;
  }
  std::string lines;
  for (const std::string& line : report) {
    lines += line + "\n";
  }
  // The last line holds the home's full path and may be longer than 80 characters, so the lines
  // are broken into rows before they are compared.
  const std::vector<std::string> rows = ScreenRows(lines);
  const Snapshot& s = run.Snap("report");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(s.Row(static_cast<int>(i) + 1), rows[i]);
  }
  // The row below the report must be blank: nothing follows the last line.
  EXPECT_EQ(s.Row(static_cast<int>(rows.size()) + 1), std::string(80, ' '));
  EXPECT_EQ(s.AttrAt(1, 1), 0x31); // blue on cyan
  // The same report also goes to the standard output, there with its lines unbroken.
  EXPECT_EQ(run.output, lines);
  for (const char* name : SmallDistribution::kFiles) {
    install_testing::ExpectCopied(source.folder.path(), home.path() / "parabolx", name);
  }
  EXPECT_FALSE(fs::exists(home.path() / "parabolx" / "unterordner"));
}

// The clicks hit the second cell of each button, which start at columns 11 and 31.
INSTANTIATE_TEST_SUITE_P(All, Buttons,
                         testing::Values(ButtonCase{"key i", "key i", true},
                                         ButtonCase{"click on Installieren", "click 24 12", true},
                                         ButtonCase{"key a", "key a", false},
                                         ButtonCase{"click on Abbrechen", "click 24 32", false}),
                         testing_support::ByWhat());

TEST(InstallReport, ScrollsUpWhenTheScreenIsFull) {
  TempFolder source("drive-a");
  TempFolder home("home");
  for (int i = 1; i <= 30; ++i) {
    install_testing::WriteBytes(source.path() / ((i < 10 ? "f0" : "f") + std::to_string(i)), "x");
  }
  install_testing::WriteBytes(source.path() / "px10", "x");
  const auto run = Play("install", "key Esc\nkey i\nsnap report\n",
                        "--drive A=" + testing_support::ShellQuoted(source.str()) +
                            " --drive C=" + testing_support::ShellQuoted(home.str()));
  ASSERT_EQ(run.status, 0) << run.errors;
  // 31 files, the opening line, the count and the closing line make 34.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 34);
  const std::vector<std::string> rows = ScreenRows(run.output);
  // Must hold before the loop: rows.size() - 25 is unsigned and would wrap round with fewer rows.
  ASSERT_GT(rows.size(), 25u);
  const Snapshot& s = run.Snap("report");
  for (int row = 1; row <= 25; ++row) { // the first lines went off the top
    // With 34 rows, screen row 1 shows rows[9], the tenth, and row 25 shows rows[33]. The line
    // break after the last line must not scroll the screen once more.
    EXPECT_EQ(s.Row(row), rows[rows.size() - 25 + static_cast<std::size_t>(row - 1)]) << row;
  }
  // The rows that scrolling brings in carry the report's colour up to the last cell.
  EXPECT_EQ(s.AttrAt(25, 80), 0x31);
}

} // namespace
