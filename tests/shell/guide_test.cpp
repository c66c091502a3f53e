// The pupils' and teachers' guide (README.txt of the distribution) names
// every command key of the graph screen: a command added to the table but
// not to the guide is a key nobody learns of. It says where the mouse goes.
#include "program/graph_screen.h"
#include "program/quadratic_graph.h"
#include "support/dialog_keys.h"
#include "support/play_run.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

std::string Guide() {
  std::ifstream file(PX10_GUIDE);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A line of a key table: indented, the key first, alone or before a comma.
bool ListsKey(const std::string& guide, char key) {
  std::istringstream lines(guide);
  for (std::string line; std::getline(lines, line);) {
    const auto first = line.find_first_not_of(' ');
    if (first >= 4 && first != std::string::npos && line[first] == key &&
        (line.size() == first + 1 || line[first + 1] == ' ' || line[first + 1] == ',')) {
      return true;
    }
  }
  return false;
}

TEST(Guide, ListsEveryGraphCommand) {
  const std::string guide = Guide();
  ASSERT_FALSE(guide.empty()) << PX10_GUIDE;
  for (const GraphCommand& command : QuadraticCommands()) {
    if (command.key != kEscChar) {
      EXPECT_TRUE(ListsKey(guide, command.key)) << command.key;
    }
  }
  EXPECT_FALSE(ListsKey(guide, 'q')) << "no key the program lacks";
}

// The picture key goes beyond the program's own keys: the guide names it for
// the window and for the page.
TEST(Guide, NamesThePictureKeys) {
  std::string guide; // its lines run on
  for (const char c : Guide()) {
    const char blank = c == '\n' ? ' ' : c;
    if (blank != ' ' || guide.empty() || guide.back() != ' ') {
      guide.push_back(blank);
    }
  }
  EXPECT_NE(guide.find("Strg+F5 speichert den Bildschirm"), std::string::npos);
  EXPECT_NE(guide.find("F2 (oder die Taste \"Bild speichern\")"), std::string::npos);
}

// The guide has the graph screens and the theory pages take keys only: a
// click there, also on the line that asks for a key, is passed over, and the
// next key acts as ever.
TEST(Guide, GraphScreensAndTheoryPagesTakeNoClick) {
  using testing_support::FieldKeys;
  const struct {
    const char* what;
    std::string toScreen;
    std::string clicks;
    std::string key;
    std::string mode; // after the key
  } cases[] = {
      {"vertex form", "key Enter\nkey s\n" + FieldKeys({"2", "3"}), "click 28 60\nclick 10 40\n",
       "key x\n", "mode 0"},
      {"Extras", "key s\nkey s\nkey e\nkey l\n" + FieldKeys({"2", "-3"}),
       "click 28 70\nclick 10 40\n", "key m\n", "mode 0"},
      {"theory page", "key Alt+T\nkey Enter\n", "click 10 10\nclick 29 40\n", "key x\n", "mode 12"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::Play("px10", c.toScreen + "snap before\n" + c.clicks +
                                                       "snap clicked\n" + c.key + "snap next\n");
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
    EXPECT_EQ(run.Snap("clicked").mode, run.Snap("before").mode) << c.what;
    EXPECT_EQ(run.Snap("clicked").text, run.Snap("before").text) << c.what;
    EXPECT_EQ(run.Snap("next").mode, c.mode) << c.what;
    EXPECT_NE(run.Snap("next").text, run.Snap("before").text) << c.what;
  }
}

} // namespace
