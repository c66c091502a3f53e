// The pupils' and teachers' guide (README.txt of the distribution) names
// every command key of the graph screen: a command added to the table but
// not to the guide is a key nobody learns of.
#include "program/graph_screen.h"
#include "program/quadratic_graph.h"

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

} // namespace
