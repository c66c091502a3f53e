/*
 * Feeds a menu bar with scripted keys and clicks and checks what it returns or leaves on the
 * screen. Inputs are queued on a ScriptedMachine first, since the menu runs until something is
 * chosen, Esc leaves the bar or the inputs are used up. Tests of a choice call KitMenuBarRun
 * themselves; tests of the picture go through RunUntilEnd, let the inputs run out while the menu
 * still waits, and then read characters and attributes from the same machine. Rows and columns
 * count from 1.
 */
#include "screen/window.h"
#include "support/case_name.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using testing_support::ScriptedMachine;
namespace k = platform::key;

using Menu = kit::MenuBar<int>;
using Item = kit::MenuItem<int>;

// Two titles share F and two share S, as in the program's own bar. Each
// item leads to its pull-down's number times ten plus its own.
Menu TestMenu() {
  // The gap fixes the columns the mouse tests click: "Test" fills 2 to 5, three blanks follow, so
  // Fa stands at 9 and Fb, two letters and three blanks on, at 14.
  kit::MenuAppearance look;
  look.titleGap = 3;
  return {"Test",
          look,
          {{"^Fa", {Item{"^Sa", 11}, Item{"^Na", 12}, Item{"^aa", 13}}},
           {"^Fb", {Item{"^Xb", 21}, Item{"^Yb", 22}, Item{"^Zb", 23}}},
           {"^Sc", {Item{"^Pc", 31}, Item{"^Qc", 32}}},
           {"^Td", {Item{"^Bd", 41}, Item{"^Nd", 42}, Item{"^Ad", 43}, Item{"^Sd", 44}}},
           {"^Se", {Item{"^Ee", 51}, Item{"^He", 52}, Item{"^Pe", 53}}}}};
}

platform::KeyCode Letter(char c) {
  return platform::KeyOfChar(static_cast<unsigned char>(c));
}

// pulldown and item count from 1 and are combined as in TestMenu: 2 and 3 expect the result 23.
struct MenuCase {
  const char* what;
  std::vector<platform::KeyCode> keys;
  int pulldown;
  int item;
};

// Runs the menu on pc until it ends or the inputs are used up (nullopt then too).
std::optional<int> RunUntilEnd(ScriptedMachine& pc, const Menu& menu) {
  kit::Kit kit(pc.machine());
  try {
    return kit.KitMenuBarRun(menu);
  } catch (const platform::ProgramExit&) {
    // Esc on the bar gives nullopt as well, so a test that must tell the two ends apart has to
    // call KitMenuBarRun itself.
    return std::nullopt;
  }
}

class MenuKeys : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuKeys, ChooseTheItem) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  for (const auto key : GetParam().keys) {
    pc.Key(key);
  }
  kit::Kit kit(pc.machine());
  // Too few keys would end this call with a ProgramExit that nothing here catches; the check below
  // finds the opposite, a menu that ended before it read every key.
  EXPECT_EQ(kit.KitMenuBarRun(TestMenu()), GetParam().pulldown * 10 + GetParam().item);
  EXPECT_FALSE(pc.InputsLeft());
}

// The bar starts on the first title. A letter is looked up among the open pull-down's items first
// and only then among the titles: "f" opens Fa, whose items have no F, so a second "f" goes on to
// Fb; but after "t" the letter "s" chooses Sd, 44, though two titles have an S. Alt skips the
// items: from Fa, which has the item Sa, Alt+S opens Sc and Enter gives 31.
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

TEST(MenuBar, EscOnTheBarChoosesNothing) {
  ScriptedMachine pc;
  pc.Key(k::kEnter).Key(k::kEsc).Key(k::kEsc);
  kit::Kit kit(pc.machine());
  // Without RunUntilEnd the nullopt can only come from the menu: the first Esc closes the
  // pull-down that Enter opened, the second leaves the bar.
  EXPECT_EQ(kit.KitMenuBarRun(TestMenu()), std::nullopt);
  EXPECT_FALSE(pc.InputsLeft());
}

TEST(MenuBar, MouseOpensTitlesAndChoosesItems) {
  ScriptedMachine pc;
  // Bar: "Test" at 2, then titles of two letters three apart: Fa 9, Fb 14, Sc 19.
  pc.Click(1, 14).Click(4, 17);
  kit::Kit kit(pc.machine());
  // Fb's frame starts at column 13 and row 2, so row 4 is its second item. Its text fills 15 and
  // 16; column 17 is the blank behind it, which counts as part of the item.
  EXPECT_EQ(kit.KitMenuBarRun(TestMenu()), 22);
}

TEST(MenuBar, ClickElsewhereClosesThePulldown) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  pc.Click(1, 9);
  EXPECT_EQ(RunUntilEnd(pc, TestMenu()), std::nullopt);
  // Proves that the click on Fa opens the pull-down over these cells, so that the blanks after the
  // second run mean it was closed again.
  EXPECT_EQ(pc.TextAt(3, 10, 2), "Sa");
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  pc.Click(1, 9).Click(20, 60);
  EXPECT_EQ(RunUntilEnd(pc, TestMenu()), std::nullopt);
  EXPECT_EQ(pc.TextAt(3, 10, 2), "  ");
}

TEST(MenuBar, DrawsTitlesAndTheOpenPulldown) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  kit::MenuAppearance look;
  look.barAttr = 0x1B;
  look.titleHighlightAttr = 0x1C;
  look.itemAttr = 0x1B;
  look.itemHotKeyAttr = 0x1C;
  look.itemHighlightAttr = 0x0B;
  look.frameAttr = 0x1E;
  look.titleGap = 3;
  pc.Key(k::kEnter);
  EXPECT_EQ(RunUntilEnd(pc, {"Test", look, {{"^Menu", {Item{"^First", 1}, Item{"^Second", 2}}}}}),
            std::nullopt);
  EXPECT_EQ(pc.TextAt(1, 1, 14), " Test   Menu  ");
  EXPECT_EQ(pc.AttrAt(1, 1), 0x1B);
  EXPECT_EQ(pc.AttrAt(1, 9), 0x1C); // the title the bar is on
  EXPECT_EQ(pc.TextAt(2, 8, 10), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(pc.AttrAt(2, 8), 0x1E);
  EXPECT_EQ(pc.TextAt(3, 10, 5), "First");
  // This is the F of First, its hot key letter: the highlight's attribute takes the place of
  // itemHotKeyAttr.
  EXPECT_EQ(pc.AttrAt(3, 10), 0x0B); // highlighted item bar
  EXPECT_EQ(pc.TextAt(4, 10, 6), "Second");
  EXPECT_EQ(pc.AttrAt(4, 10), 0x1C); // its hot key
  EXPECT_EQ(pc.AttrAt(4, 11), 0x1B);
  EXPECT_EQ(pc.AttrAt(5, 18), 0x08); // shadow
}

struct SizeCase {
  const char* what;
  std::vector<Item> items;
  int height; // with the frame
  int width;
};

class PulldownSize : public testing::TestWithParam<SizeCase> {};

// However many items a pull-down has, its frame closes round them: as wide as
// the longest text and a blank and the frame each side.
TEST_P(PulldownSize, FollowsItsItems) {
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  pc.Key(k::kEnter);
  const Menu menu{"Test", {}, {{"^Menu", GetParam().items}}};
  EXPECT_EQ(RunUntilEnd(pc, menu), std::nullopt);
  // "Test" at 2, the title two further at 8, its pull-down one to the left.
  const int top = 2;
  const int left = 7;
  // With three items the longest text has 16 characters: the frame is 20 wide and 5 high and ends
  // at column 26 and row 6. The "^" takes no cell.
  const int bottom = top + GetParam().height - 1;
  const int right = left + GetParam().width - 1;
  EXPECT_EQ(pc.TextAt(top, left, 1), "\xDA");
  EXPECT_EQ(pc.TextAt(top, right, 1), "\xBF");
  EXPECT_EQ(pc.TextAt(bottom, left, 1), "\xC0");
  EXPECT_EQ(pc.TextAt(bottom, right, 1), "\xD9");
  EXPECT_EQ(pc.TextAt(top, right + 1, 1), " ");
  EXPECT_EQ(pc.TextAt(bottom + 1, left, 1), " ");
}

INSTANTIATE_TEST_SUITE_P(
    All, PulldownSize,
    testing::Values(SizeCase{"one item", {Item{"^A", 1}}, 3, 5},
                    SizeCase{"three items",
                             {Item{"^kurz", 1}, Item{"^ein langer Punkt", 2}, Item{"^x", 3}},
                             5,
                             20},
                    SizeCase{"seven items",
                             {Item{"^a", 1}, Item{"^b", 2}, Item{"^c", 3}, Item{"^d", 4},
                              Item{"^e", 5}, Item{"^f", 6}, Item{"^g", 7}},
                             9,
                             5},
                    SizeCase{"sixteen items", std::vector<Item>(16, Item{"^Punkt", 1}), 18, 9}),
    testing_support::ByWhat());

TEST(MenuBar, SeparatorsAndDisabledItemsAreNeverChosen) {
  const Menu menu{"Test",
                  {},
                  {{"^Menu",
                    {Item{.text = "^Aus", .destination = 1, .disabled = true}, Item{"^Eins", 2},
                     Item{.separator = true}, Item{"^Zwei", 3}}}}};
  struct Case {
    std::vector<platform::KeyCode> keys;
    int chosen;
  };
  // The items in order are Aus (disabled), Eins, a separator and Zwei. In the third case the first
  // Up goes from Eins past Aus and round to Zwei, the second back over the separator to Eins, 2.
  const Case cases[] = {
      {{k::kEnter, k::kEnter}, 2},           // opens on the first that can be chosen
      {{k::kEnter, k::kDown, k::kEnter}, 3}, // over the separator
      {{k::kEnter, k::kUp, k::kUp, k::kEnter}, 2},
      {{k::kEnter, Letter('a'), Letter('z')}, 3}, // a disabled item's hot key does nothing
  };
  for (const Case& c : cases) {
    ScriptedMachine pc;
    for (const auto key : c.keys) {
      pc.Key(key);
    }
    kit::Kit kit(pc.machine());
    EXPECT_EQ(kit.KitMenuBarRun(menu), c.chosen);
  }
  ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  pc.Key(k::kEnter);
  EXPECT_EQ(RunUntilEnd(pc, menu), std::nullopt);
  EXPECT_EQ(pc.TextAt(5, 7, 8), "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xB4");
  // Column 9 is the A of Aus: a disabled item shows its hot key letter in the disabled attribute
  // too.
  EXPECT_EQ(pc.AttrAt(3, 9), kit::MenuAppearance{}.disabledItemAttr);
  pc.Click(3, 10).Click(5, 10); // neither can be clicked
  EXPECT_EQ(RunUntilEnd(pc, menu), std::nullopt);
}

TEST(MenuBar, RejectsPulldownsNoItemOfWhichCanBeChosen) {
  // A pull-down with no items, one with 17 where PulldownSize still accepts 16, and one that holds
  // nothing but a disabled item and a separator.
  const std::vector<Menu> malformed = {
      {"Test", {}, {{"^Leer", {}}}},
      {"Test", {}, {{"^Voll", std::vector<Item>(17, Item{"^x", 1})}}},
      {"Test",
       {},
       {{"^Aus",
         {Item{.text = "^x", .destination = 1, .disabled = true}, Item{.separator = true}}}}},
  };
  for (const Menu& menu : malformed) {
    ScriptedMachine pc;
    kit::Kit kit(pc.machine());
    EXPECT_THROW(kit.KitMenuBarRun(menu), std::invalid_argument) << menu.pulldowns[0].title;
  }
  ScriptedMachine pc;
  kit::Kit kit(pc.machine());
  // invalid_argument derives from logic_error, so this check accepts either for a bar without
  // pull-downs.
  EXPECT_THROW(kit.KitMenuBarRun(Menu{"Test", {}, {}}), std::logic_error);
}

// The bar offers each title's Alt+letter and the keys that move, and each
// of those does what the legend says.
TEST(MenuBar, OffersTheKeysItTakes) {
  ScriptedMachine pc;
  EXPECT_EQ(RunUntilEnd(pc, TestMenu()), std::nullopt);
  std::vector<std::string> labels;
  for (const platform::CommandKey& key : pc.KeysAtLastWait()) {
    labels.push_back(key.label);
  }
  // Five titles give three Alt keys, as Fa and Fb share one and Sc and Se another; the help text
  // of Alt+F names both its titles.
  const std::vector<std::string> expected = {
      "Alt+F", "Alt+S", "Alt+T", kit::kArrowLeft.data(), kit::kArrowRight.data(), "\x18",
      "\x19",  "Enter", "Esc"};
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(pc.KeysAtLastWait()[0].help, "Men\x81 Fa, Fb");
}

} // namespace
