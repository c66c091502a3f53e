/*
 * Feeds queued keys and clicks to the menu bar, then compares the choice, the last key and the
 * drawn cells; the last tests give item lists straight to the parser. MenuBarRun returns after a
 * choice or after Esc on the bar. If the queued input runs out before that, ProgramExit is thrown
 * and the screen stays as it was, which is how the tests look at an open pull-down.
 */
#include "screen/menu_list.h"
#include "screen/window.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using testing_support::ScriptedMachine;
namespace k = platform::key;

// Two titles share F and two share S, as in the program's own bar.
void BuildTestMenu(kit::Kit& kit) {
  MenuAppearance look;
  look.titleGap = 3;
  kit.SetMenuAppearance(look);
  kit.MenuBarInit("Test");
  const std::vector<std::pair<std::string, std::string>> pulldowns = {
      {"^Fa", "{dh[]^Sa:^Na:^aa:}"},     {"^Fb", "{dh[]^Xb:^Yb:^Zb:}"}, {"^Sc", "{dh[]^Pc:^Qc:}"},
      {"^Td", "{dh[]^Bd:^Nd:^Ad:^Sd:}"}, {"^Se", "{dh[]^Ee:^He:^Pe:}"},
  };
  // Bound by value on purpose: MenuAdd takes strings it can change and leaves them empty, while
  // the list itself is const.
  for (auto [title, items] : pulldowns) {
    kit.MenuAdd(title, items);
  }
}

platform::KeyCode Letter(char c) {
  // Where char is signed, a character above 127 would be negative; the cast keeps it in 0 to 255.
  return platform::KeyOfChar(static_cast<unsigned char>(c));
}

// The pull-down and the item both count from 1, in the order in which they were added or listed.
struct MenuCase {
  const char* what;
  std::vector<platform::KeyCode> keys;
  int pulldown;
  int item;
};

class MenuKeys : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuKeys, ChooseTheItem) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  kit::Kit kit(pc.machine());
  BuildTestMenu(kit);
  for (const auto key : GetParam().keys) {
    pc.Key(key);
  }
  kit.MenuBarRun();
  // Proves that the run did not end before the last queued key, for example on an Esc in the
  // middle of the case.
  EXPECT_FALSE(pc.InputsLeft());
  // A choice by hot key reports Enter as well: the cases that end with the letters n and s expect
  // the same last key here.
  EXPECT_EQ(kit.LastKey(), k::kEnter);
  // The ASCII value is the low byte of the key code: Enter is 0x1C0D, and 0x0D is 13.
  EXPECT_EQ(kit.LastKeyAscii(), 13);
  EXPECT_EQ(kit.Choice().pulldown, GetParam().pulldown);
  EXPECT_EQ(kit.Choice().item, GetParam().item);
}

// With a pull-down open, a letter is tried on its items first and then on the titles. After t, the
// letter s chooses Sd, item 4 of Td. After f, a second f fits no item of Fa and moves on to Fb. A
// plain s there would choose Sa, but Alt with s goes past the items and opens Sc, number 3.
// Opening highlights item 1, so three Downs on the bar open the pull-down and end on item 3.
INSTANTIATE_TEST_SUITE_P(
    All, MenuKeys,
    testing::Values(
        MenuCase{"enter opens, enter chooses", {k::kEnter, k::kEnter}, 1, 1},
        MenuCase{"down opens and moves", {k::kDown, k::kDown, k::kDown, k::kEnter}, 1, 3},
        MenuCase{"up wraps to the last item", {k::kRight, k::kEnter, k::kUp, k::kEnter}, 2, 3},
        MenuCase{
            "down wraps to the first", {k::kEnter, k::kDown, k::kDown, k::kDown, k::kEnter}, 1, 1},
        MenuCase{"left wraps to the last title", {k::kLeft, k::kEnter, k::kEnter}, 5, 1},
        MenuCase{
            "right moves an open pull-down", {k::kEnter, k::kDown, k::kRight, k::kEnter}, 2, 1},
        MenuCase{"esc closes the pull-down only",
                 {k::kEnter, k::kEsc, k::kRight, k::kDown, k::kEnter},
                 2,
                 1},
        MenuCase{"title hot key", {Letter('t'), k::kEnter}, 4, 1},
        MenuCase{"upper-case title hot key", {Letter('T'), k::kDown, k::kEnter}, 4, 2},
        MenuCase{"shared letter: first F", {Letter('f'), k::kEnter}, 1, 1},
        MenuCase{"shared letter again: other F", {Letter('f'), Letter('f'), k::kEnter}, 2, 1},
        MenuCase{
            "third F is the first again", {Letter('f'), Letter('f'), Letter('f'), k::kEnter}, 1, 1},
        MenuCase{"S from the bar", {Letter('s'), k::kEnter}, 3, 1},
        MenuCase{"S twice", {Letter('s'), Letter('s'), k::kEnter}, 5, 1},
        MenuCase{"Alt opens titles even over item keys",
                 {Letter('f'), *platform::AltKeyOf('s'), k::kEnter},
                 3,
                 1},
        MenuCase{"item hot key chooses", {Letter('f'), Letter('n')}, 1, 2},
        MenuCase{"item hot key wins over the title", {Letter('t'), Letter('s')}, 4, 4},
        MenuCase{"other keys do nothing",
                 {Letter('1'), k::kF1, k::kEnter, Letter('?'), k::kEnter},
                 1,
                 1}),
    testing_support::ByWhat());

TEST(MenuBar, EscOnTheBarEndsTheRun) {
  ScriptedMachine pc;
  kit::Kit kit(pc.machine());
  BuildTestMenu(kit);
  pc.Key(k::kEsc);
  // Returns here because no pull-down is open; with one open, Esc would close that and the run
  // would go on.
  kit.MenuBarRun();
  EXPECT_EQ(kit.LastKey(), k::kEsc);
  EXPECT_EQ(kit.LastKeyAscii(), 27);
}

TEST(MenuBar, MouseOpensTitlesAndChoosesItems) {
  ScriptedMachine pc;
  kit::Kit kit(pc.machine());
  BuildTestMenu(kit);
  // Bar: "Test" at 2, then titles of two letters three apart: Fa 9, Fb 14, Sc 19.
  pc.Click(1, 14).Click(4, 17);
  kit.MenuBarRun();
  EXPECT_EQ(kit.LastKey(), k::kEnter);
  EXPECT_EQ(kit.Choice().pulldown, 2);
  // The frame's top edge is on row 2, so row 4 holds the second item. Its text Yb stands in
  // columns 15 and 16; column 17 is the blank behind it and still belongs to the item.
  EXPECT_EQ(kit.Choice().item, 2);
}

TEST(MenuBar, ClickElsewhereClosesThePulldown) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  kit::Kit kit(pc.machine());
  BuildTestMenu(kit);
  pc.Click(1, 9);
  // The click opens the pull-down, and then the input runs out with it still on the screen.
  EXPECT_THROW(kit.MenuBarRun(), platform::ProgramExit);
  EXPECT_EQ(pc.TextAt(3, 10, 2), "Sa");
  // Clears the pull-down left over from the first run, so the second begins on an empty screen.
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  pc.Click(1, 9).Click(20, 60);
  EXPECT_THROW(kit.MenuBarRun(), platform::ProgramExit);
  EXPECT_EQ(pc.TextAt(3, 10, 2), "  ");
}

TEST(MenuBar, DrawsTitlesAndTheOpenPulldown) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  kit::Kit kit(pc.machine());
  BuildTestMenu(kit);
  MenuAppearance look;
  look.barAttr = 0x1B;
  look.titleHighlightAttr = 0x1C;
  look.itemAttr = 0x1B;
  look.itemHotKeyAttr = 0x1C;
  look.itemHighlightAttr = 0x0B;
  look.frameAttr = 0x1E;
  look.titleGap = 3;
  kit.SetMenuAppearance(look);
  // Starts a new bar: the five titles from BuildTestMenu are gone, and Menu follows directly after
  // the heading.
  kit.MenuBarInit("Test");
  std::string title = "^Menu";
  std::string items = "{dh[]^First:^Second:}";
  kit.MenuAdd(title, items);
  EXPECT_TRUE(title.empty());
  EXPECT_TRUE(items.empty());
  pc.Key(k::kEnter);
  EXPECT_THROW(kit.MenuBarRun(), platform::ProgramExit);
  EXPECT_EQ(pc.TextAt(1, 1, 14), " Test   Menu  ");
  EXPECT_EQ(pc.AttrAt(1, 1), 0x1B);
  EXPECT_EQ(pc.AttrAt(1, 9), 0x1C); // the title the bar is on
  // The width comes from the longest item: 6 letters of "Second", a blank on either side and two
  // edges make 10. The frame begins one column left of its title, in column 8.
  EXPECT_EQ(pc.TextAt(2, 8, 10), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(pc.AttrAt(2, 8), 0x1E);
  EXPECT_EQ(pc.TextAt(3, 10, 5), "First");
  // The highlight outranks the hot key colour: the F would otherwise be 0x1C, like the S below.
  EXPECT_EQ(pc.AttrAt(3, 10), 0x0B); // highlighted item bar
  EXPECT_EQ(pc.TextAt(4, 10, 6), "Second");
  EXPECT_EQ(pc.AttrAt(4, 10), 0x1C); // its hot key
  EXPECT_EQ(pc.AttrAt(4, 11), 0x1B);
  EXPECT_EQ(pc.AttrAt(5, 18), 0x08); // shadow
}

class MalformedLists : public testing::TestWithParam<const char*> {};

TEST_P(MalformedLists, AreRejected) {
  EXPECT_THROW(kit::ParseItemList(GetParam()), std::invalid_argument);
}

// Each text breaks one part of the form: the braces, the d or h, the brackets, the colon after an
// item, or the items themselves. Numbers must fit the list, so d3 with two items and h5 with one
// fail, and so does a list whose single item is disabled. A to Q are seventeen items, which is too
// many.
INSTANTIATE_TEST_SUITE_P(All, MalformedLists,
                         testing::Values("dh[]^A:", "{h[]^A:}", "{d[]^A:}", "{dh^A:}", "{dh[^A:}",
                                         "{dh[]^A}", "{dh[]}", "{dh[]::}", "{d3h[]^A:^B:}",
                                         "{dh5[]^A:}", "{d1h[]^A:}",
                                         "{dh[]A:B:C:D:E:F:G:H:I:J:K:L:M:N:O:P:Q:}"),
                         testing_support::ByText{});

TEST(ItemList, ReadsHeaderSeparatorsAndHotKeys) {
  // The number after d names a disabled item and the one after h the highlighted item. Both count
  // from 1 and include separators, so h3 means "Two".
  const kit::ItemList list = kit::ParseItemList("{d1h3[Title]^One:-:Tw^o:Three:}");
  ASSERT_EQ(list.items.size(), 4u);
  EXPECT_EQ(list.frameTitle, "Title");
  EXPECT_TRUE(list.items[0].disabled);
  EXPECT_TRUE(list.items[1].separator);
  EXPECT_EQ(list.items[2].text.text, "Two");
  EXPECT_EQ(list.items[2].text.HotKey(), 'o');
  EXPECT_EQ(list.items[3].text.HotKey(), 0);
  // Stored as an index from 0, unlike the 3 in the header.
  EXPECT_EQ(list.highlighted, 2);
  EXPECT_EQ(kit::ParseItemList("{d1h[]^One:^Two:}").highlighted, 1); // skips the disabled one
}

} // namespace
