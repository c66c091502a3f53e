/*
 * Feeds keys to a field editor and checks the text and the cursor they leave behind. The editor
 * works directly on the caller's string, and Apply returns true while the edit goes on and false
 * for a key that ends it. The last test ties this to the key legend, so that the offered keys and
 * the accepted ones cannot drift apart.
 */
#include "screen/kit/field_editor.h"
#include "support/case_name.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace k = platform::key;

// The cast keeps characters above 0x7F from turning negative where char is signed.
platform::KeyCode Ch(char c) {
  return platform::KeyOfChar(static_cast<unsigned char>(c));
}

struct EditCase {
  const char* what;
  const char* start;
  bool numeric;
  std::vector<platform::KeyCode> keys;
  const char* text;
  // Number of characters before the cursor, from 0 to the length of the text.
  int cursor;
};

class FieldEditing : public testing::TestWithParam<EditCase> {};

TEST_P(FieldEditing, GivesTextAndCursor) {
  const EditCase& c = GetParam();
  std::string text = c.start;
  // The cursor starts at the end of the text. 8 is the length limit: with "1234567" the key 8
  // still fits, and the 9 is dropped.
  kit::FieldEditor editor(text, 8, c.numeric);
  for (const auto key : c.keys) {
    // Also true for keys that change nothing, such as a letter in a numeric field or Left at the
    // start; false would end the edit.
    EXPECT_TRUE(editor.Apply(key)) << c.what;
  }
  EXPECT_EQ(text, c.text) << c.what;
  EXPECT_EQ(editor.Cursor(), c.cursor) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    All, FieldEditing,
    testing::Values(
        EditCase{"typing appends at the end", "12", true, {Ch('3')}, "123", 3},
        EditCase{"comma becomes a point", "", true, {Ch('1'), Ch(','), Ch('5')}, "1.5", 3},
        EditCase{"number characters only",
                 "",
                 true,
                 {Ch('-'), Ch('a'), Ch('2'), Ch(' '), Ch('e'), Ch('D'), Ch('+'), Ch('x')},
                 "-2eD+",
                 5},
        EditCase{"text fields take anything", "", false, {Ch('a'), Ch(' '), Ch('\\')}, "a \\", 3},
        EditCase{"length limit", "1234567", true, {Ch('8'), Ch('9')}, "12345678", 8},
        EditCase{"backspace before the cursor", "123", true, {k::kLeft, k::kBackspace}, "13", 1},
        EditCase{"backspace at the start", "12", true, {k::kHome, k::kBackspace}, "12", 0},
        EditCase{"delete at the cursor", "123", true, {k::kHome, k::kDelete}, "23", 0},
        EditCase{"delete at the end", "12", true, {k::kDelete}, "12", 2},
        EditCase{"insert in the middle", "13", true, {k::kLeft, Ch('2')}, "123", 2},
        EditCase{"home and end", "123", true, {k::kHome, Ch('-'), k::kEnd, Ch('4')}, "-1234", 5},
        EditCase{
            "cursor stays inside", "12", true, {k::kRight, k::kLeft, k::kLeft, k::kLeft}, "12", 0}),
    testing_support::ByWhat());

TEST(FieldEditing, MovingKeysEndTheEdit) {
  std::string text = "1";
  kit::FieldEditor editor(text, 8, true);
  for (const auto key :
       {k::kEnter, k::kTab, k::kBackTab, k::kUp, k::kDown, k::kEsc, k::kPgDn, k::kPgUp, k::kF1}) {
    // F1 moves nowhere but is refused too, which leaves it to the caller. The text must stay
    // untouched by all of these.
    EXPECT_FALSE(editor.Apply(key)) << std::hex << key;
  }
  EXPECT_EQ(text, "1");
}

// The legend comes from the editor's own table: every key it offers edits,
// and none of them ends the edit.
TEST(FieldEditing, EveryKeyTheLegendOffersEdits) {
  const std::vector<platform::CommandKey> legend = kit::FieldKeys();
  // Pins the size, so a key added to the legend or lost from it is noticed here.
  ASSERT_EQ(legend.size(), 6u);
  for (const platform::CommandKey& offered : legend) {
    std::string text = "12";
    kit::FieldEditor editor(text, 8, true);
    // Between the two characters there is room on both sides. At the start, Left or Backspace
    // would change nothing and the check below would fail for a working key.
    editor.PlaceCursor(1);
    EXPECT_TRUE(editor.Apply(offered.key)) << offered.label;
    EXPECT_TRUE(text != "12" || editor.Cursor() != 1) << offered.label << " changed nothing";
  }
}

} // namespace
