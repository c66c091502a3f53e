// The menu bar's layout, asked without a screen or a loop.
#include "screen/kit/menu_layout.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using Item = kit::MenuItem<int>;
using kit::Cell;
using kit::MenuLayout;
using kit::Rect;

// "Bar" at column 2; with a gap of 2 the titles "Eins" at 7, "Zwei" at 13 and
// "Drei" at 19: a separator and a disabled item between those that count.
kit::MenuBar<int> TestBar(kit::MenuAppearance look = {}) {
  return {"Bar",
          look,
          {{"^Eins", {Item{"^a", 1}, Item{.separator = true}, Item{"^b", 2}}},
           {"^Zwei",
            {Item{.text = "^x", .destination = 3, .disabled = true}, Item{"^lang und breit", 4},
             Item{"^y", 5}}},
           {"^Drei", {Item{"^Eintrag", 6}}}}};
}

TEST(MenuLayout, PlacesTitlesAlongTheBarAndPulldownsBelowThem) {
  const MenuLayout layout = MenuLayout::Of(TestBar());
  std::vector<int> columns;
  for (const MenuLayout::Title& title : layout.titles) {
    columns.push_back(title.barCol);
  }
  EXPECT_EQ(columns, (std::vector<int>{7, 13, 19}));
  // One column left of its title, two rows of frame, the longest text and a blank each side.
  EXPECT_EQ(layout.PulldownArea(0), (Rect{2, 6, 5, 5}));
  EXPECT_EQ(layout.PulldownArea(1), (Rect{2, 12, 5, 18}));
  EXPECT_EQ(layout.titles[0].firstItem, 0U);
  EXPECT_EQ(layout.titles[1].firstItem, 1U); // the disabled one is passed over
}

struct EdgeCase {
  const char* what;
  int rightmostCol;
  kit::ShadowStyle shadow;
  int left; // of the last pull-down, 10 wide
};

class PulldownAtTheEdge : public testing::TestWithParam<EdgeCase> {};

// A pull-down that would leave the usable columns moves left, its shadow
// (two columns) included; it never leaves the screen on the left.
TEST_P(PulldownAtTheEdge, MovesLeftToFit) {
  kit::MenuAppearance look;
  look.titleGap = 20;
  look.rightmostCol = GetParam().rightmostCol;
  look.shadowStyle = GetParam().shadow;
  kit::MenuBar<int> bar = TestBar(look);
  bar.pulldowns[2].items = {Item{"^sieben", 1}};
  const MenuLayout layout = MenuLayout::Of(bar);
  ASSERT_EQ(layout.titles[2].barCol, 73);
  EXPECT_EQ(layout.PulldownArea(2), (Rect{2, GetParam().left, 3, 10}));
}

INSTANTIATE_TEST_SUITE_P(All, PulldownAtTheEdge,
                         testing::Values(EdgeCase{"shadow", 80, kit::ShadowStyle::Dark, 69},
                                         EdgeCase{"no shadow", 80, kit::ShadowStyle::None, 71},
                                         EdgeCase{"narrow", 60, kit::ShadowStyle::Dark, 49},
                                         EdgeCase{"too narrow", 5, kit::ShadowStyle::Dark, 1}),
                         testing_support::ByWhat());

TEST(MenuLayout, FindsWhatAClickReaches) {
  const MenuLayout layout = MenuLayout::Of(TestBar());
  EXPECT_EQ(layout.TitleAt({1, 13}), 1U);
  EXPECT_EQ(layout.TitleAt({1, 16}), 1U);
  EXPECT_EQ(layout.TitleAt({1, 17}), std::nullopt); // the gap
  EXPECT_EQ(layout.TitleAt({2, 13}), std::nullopt);
  EXPECT_EQ(layout.TitleAt({1, 3}), std::nullopt); // the bar's own title
  // Pull-down "Zwei" spans columns 12 to 29, its items rows 3 to 5.
  EXPECT_EQ(layout.ItemAt(1, {4, 13}), 1U);
  EXPECT_EQ(layout.ItemAt(1, {4, 28}), 1U);
  EXPECT_EQ(layout.ItemAt(1, {5, 20}), 2U);
  EXPECT_EQ(layout.ItemAt(1, {3, 20}), std::nullopt); // disabled
  EXPECT_EQ(layout.ItemAt(1, {4, 12}), std::nullopt); // the frame
  EXPECT_EQ(layout.ItemAt(1, {4, 29}), std::nullopt);
  EXPECT_EQ(layout.ItemAt(1, {2, 20}), std::nullopt);
  EXPECT_EQ(layout.ItemAt(1, {6, 20}), std::nullopt);
  EXPECT_EQ(layout.ItemAt(0, {4, 8}), std::nullopt); // the separator
}

TEST(MenuLayout, StepsAndHotKeysPassOverWhatCannotBeChosen) {
  const MenuLayout layout = MenuLayout::Of(TestBar());
  EXPECT_EQ(layout.StepItem(0, 0, +1), 2U);
  EXPECT_EQ(layout.StepItem(0, 2, +1), 0U);
  EXPECT_EQ(layout.StepItem(1, 1, -1), 2U); // round past the disabled first
  EXPECT_EQ(layout.ItemWithHotKey(1, 'x'), std::nullopt);
  EXPECT_EQ(layout.ItemWithHotKey(1, 'y'), 2U);
  EXPECT_EQ(layout.TitleWithHotKey('z', 0), 1U);
  EXPECT_EQ(layout.TitleWithHotKey('e', 1), 0U); // round to the start
  EXPECT_EQ(layout.TitleWithHotKey('q', 0), std::nullopt);
}

} // namespace
