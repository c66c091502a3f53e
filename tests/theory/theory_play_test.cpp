// The theory pages as the pupil reaches them: from the pull-down "Theorie" by
// key or mouse, page after page, back to the menu; the grid and scale left by
// a task.
#include "page_texts.h"
#include "platform/palette.h"
#include "support/case_name.h"
#include "support/play_run.h"

#include <gtest/gtest.h>

namespace {

using namespace theory_test;
using testing_support::Play;
using testing_support::Snapshot;

struct ItemCase {
  const char* what;
  std::string byKey;
  std::string byMouse;
  std::vector<const PageTexts*> pages;
  std::vector<int> beeps; // of each page
};

void PrintTo(const ItemCase& c, std::ostream* os) {
  *os << c.what;
}

// The pull-down opens under "Theorie" in row 1; its items are rows 3 to 6.
const ItemCase kItems[] = {
    {"Begriff",
     "key Alt+T\nkey b\n",
     "click 1 62\nclick 3 50\n",
     {&kBasics1, &kBasics2, &kBasics3},
     {0, 5, 4}},
    {"Normalform", "key Alt+T\nkey n\n", "click 1 62\nclick 4 50\n", {&kNormalForm}, {9}},
    {"allgemeine Form", "key Alt+T\nkey a\n", "click 1 62\nclick 5 50\n", {&kGeneralForm}, {52}},
    {"Scheitelpunktsform", "key Alt+T\nkey s\n", "click 1 62\nclick 6 70\n", {&kVertexForm}, {9}},
};

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class Items : public testing::TestWithParam<ItemCase> {
protected:
  void ExpectPagesThenMenu(const std::string& way) {
    const ItemCase& c = GetParam();
    std::string script = way;
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
      script += "snap page" + std::to_string(i) + "\nkey Esc\n";
    }
    const auto run = Play("px10", script + "snap menu\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    int beeps = 0;
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
      const Snapshot& s = run.Snap("page" + std::to_string(i));
      EXPECT_EQ(s.mode, "mode 12") << i;
      beeps += c.beeps[i];
      EXPECT_EQ(s.beeps, beeps) << i;
      const auto rows = ScreenRows(*c.pages[i]);
      for (int row = 1; row <= 30; ++row) {
        EXPECT_EQ(Trimmed(s.Row(row)), rows[static_cast<std::size_t>(row - 1)])
            << "page " << i << " row " << row;
      }
    }
    const Snapshot& menu = run.Snap("menu");
    EXPECT_EQ(menu.mode, "mode 0");
    EXPECT_EQ(menu.TextAt(1, 2, 8), "Parabolx");
    EXPECT_EQ(menu.TextAt(19, 28, 13), "Parabolix 1.0");
  }
};

TEST_P(Items, ByKey) {
  ExpectPagesThenMenu(GetParam().byKey);
}

TEST_P(Items, ByMouse) {
  ExpectPagesThenMenu(GetParam().byMouse);
}

INSTANTIATE_TEST_SUITE_P(All, Items, testing::ValuesIn(kItems), testing_support::ByWhat());

// The vertex-form task zooms to scale 25 and switches the grid on: basics page
// 1 shows the grid at scale 20, its next page no grid, and the grid is still
// on in the task afterwards.
TEST(GridFromATask, ShowsOnTheFirstBasicsPageAtScale20) {
  const auto run = Play("px10",
                        "key Enter\nkey s\nkey PgDn\nkey g\nkey r\nkey m\n"
                        "key Alt+T\nkey b\nsnap basics1\nkey x\nsnap basics2\nkey x\nkey x\n"
                        "key Enter\nkey s\nkey PgDn\nsnap task\n",
                        "", testing_support::Pictures::Read);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto colour = [](int c) { return platform::kVgaPalette[static_cast<std::size_t>(c)]; };
  const platform::Picture& basics1 = run.PictureOf("basics1");
  EXPECT_EQ(basics1.At(422, 190 - 120), colour(kRed));       // a grid dot on the y axis
  EXPECT_EQ(basics1.At(422 + 20, 188), colour(kWhite));      // the first tick at scale 20
  EXPECT_EQ(basics1.At(422 + 25, 188), colour(kRed));        // none at scale 25
  EXPECT_EQ(basics1.At(422 + 40, 190 - 80), colour(kWhite)); // y = x² at x = 2
  const platform::Picture& basics2 = run.PictureOf("basics2");
  EXPECT_EQ(basics2.At(422, 190 - 120), colour(kWhite));
  // The task's white panel around (420, 220): the grid, at scale 20.
  const platform::Picture& task = run.PictureOf("task");
  EXPECT_EQ(run.Snap("task").mode, "mode 12");
  EXPECT_EQ(task.At(420 + 40, 220 - 100), colour(kRed));
  EXPECT_EQ(task.At(420 + 50, 220 - 100), colour(kWhite));
}

} // namespace
