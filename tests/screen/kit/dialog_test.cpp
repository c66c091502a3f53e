/*
 * Drives dialogs with scripted keys and mouse actions and checks the field reached, the edited
 * texts and the cells on the screen. A test opens the dialog, adds its fields, queues the inputs
 * and then calls the step function, which uses them up until a key ends the edit. Position and
 * field texts are the fixture's own variables: the kit changes them in place, and the tests read
 * them back.
 */
#include "screen/window.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::ScriptedMachine;
namespace k = platform::key;

class DialogTest : public testing::Test {
protected:
  void SetUp() override { pc.machine().SetMode(platform::ScreenMode::Text, 15, 3); }
  // A dialog of three numeric fields like the tasks' ones.
  void OpenThreeFields() {
    kit.KitDialogOpen(row, col, {9, 68}, "Titel");
    // Field positions count from the dialog's corner. With the dialog at row 3, column 7, the
    // label of a lands at 9,9, and the fields of a and b start at 9,15 and 9,33, the cells the
    // tests look at.
    kit.KitNumberField({{6, 2}, "a = ", {6, 8}, 8}, a);
    kit.KitNumberField({{6, 20}, "b = ", {6, 26}, 8}, b);
    kit.KitNumberField({{6, 38}, "c = ", {6, 44}, 8}, c);
  }

  // Declared before kit, whose initialiser uses pc.machine(); members are built in the order of
  // their declaration.
  ScriptedMachine pc;
  kit::Kit kit{pc.machine()};
  int row = 3;
  int col = 0;
  // Edited in place by the fields, so they must outlive the open dialog. A test that wants a
  // starting text sets it before OpenThreeFields.
  std::string a, b, c;
};

TEST_F(DialogTest, ColumnZeroCentresAndIsWrittenBack) {
  OpenThreeFields();
  // (80 - 68) / 2 + 1 = 7 on a screen 80 columns wide.
  EXPECT_EQ(col, 7);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(pc.TextAt(9, 9, 4), "a = ");
  EXPECT_EQ(pc.TextAt(3, 37, 7), " Titel ");
  kit.KitDialogClose();
}

struct StepCase {
  platform::KeyCode key;
  // Counted from 1; 0 means that the dialog has no field.
  int field; // reached
};

TEST_F(DialogTest, StepsMoveBetweenFieldsAndWrap) {
  OpenThreeFields();
  // Each step starts where the one before it ended, so the order of the rows matters. From field
  // 1, Tab and Enter reach 3 and the next Enter wraps to 1. The last three keys end the step but
  // stay on field 3.
  const std::vector<StepCase> steps = {
      {k::kTab, 2},  {k::kEnter, 3}, {k::kEnter, 1}, {k::kBackTab, 3}, {k::kUp, 2},  {k::kDown, 3},
      {k::kDown, 1}, {k::kUp, 3},    {k::kEsc, 3},   {k::kPgDn, 3},    {k::kPgUp, 3}};
  for (const auto& step : steps) {
    pc.Key(step.key);
    const kit::StepResult result = kit.KitDialogStep();
    EXPECT_EQ(result.field, step.field) << std::hex << step.key;
    EXPECT_EQ(result.key, step.key);
  }
  kit.KitDialogClose();
}

TEST_F(DialogTest, AStepWithoutFieldsReachesNoneAndGivesItsKey) {
  kit.KitDialogOpen(row, col, {5, 30}, "Leer");
  pc.Key(k::kF1);
  const kit::StepResult result = kit.KitDialogStep();
  EXPECT_EQ(result.field, 0);
  EXPECT_EQ(result.key, k::kF1);
  kit.KitDialogClose();
}

TEST_F(DialogTest, FieldsEditTheirTextsInPlace) {
  a = "7";
  OpenThreeFields();
  EXPECT_EQ(pc.TextAt(9, 15, 8), "7       ");
  // Two steps are needed, as Tab ends the first and PgDn the second. The cursor starts behind the
  // "7", the comma turns into a point, and the x is dropped from a numeric field.
  pc.Type("1,5").Key(k::kTab).Type("-2x").Key(k::kPgDn);
  kit.KitDialogStep();
  kit.KitDialogStep();
  EXPECT_EQ(a, "71.5");
  EXPECT_EQ(b, "-2");
  EXPECT_EQ(pc.TextAt(9, 33, 8), "-2      ");
  EXPECT_EQ(pc.AttrAt(9, 33), 0x1F); // the current field
  EXPECT_EQ(pc.AttrAt(9, 15), 0x30);
  EXPECT_EQ(pc.machine().Text().Cursor(), (platform::CellPos{9, 35}));
  kit.KitDialogClose();
  EXPECT_FALSE(pc.machine().Text().Cursor().has_value());
}

TEST_F(DialogTest, ClickPutsTheCursorIntoAField) {
  b = "1234";
  OpenThreeFields();
  pc.Click(9, 35).Type("9").Key(k::kEsc); // between "12" and "34" of field b
  EXPECT_EQ(kit.KitDialogStep().field, 2);
  EXPECT_EQ(b, "12934");
  kit.KitDialogClose();
}

TEST_F(DialogTest, DraggingTheTitleMovesTheDialogAndWritesBack) {
  const platform::TextScreen before = pc.machine().Text();
  OpenThreeFields();
  // Takes screen coordinates, not ones inside the dialog: the drag by +3 rows and -5 columns moves
  // the text from 5,9 to 8,4.
  kit.KitPrintAt({5, 9}, "Schreibweise");
  pc.Drag(3, 20, 6, 15).Key(k::kEsc);
  kit.KitDialogStep();
  EXPECT_EQ(row, 6);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(pc.TextAt(8, 4, 12), "Schreibweise"); // moved along
  EXPECT_EQ(pc.TextAt(12, 4, 4), "a = ");
  EXPECT_EQ(pc.TextAt(3, 70, 5), "     "); // the old place shows what was beneath
  EXPECT_EQ(pc.AttrAt(3, 74), before.At(3, 74).attr);
  kit.KitDialogClose();
  EXPECT_TRUE(pc.machine().Text().At(8, 4) == before.At(8, 4));
}

TEST_F(DialogTest, DraggingStaysOnTheScreen) {
  OpenThreeFields();
  pc.Drag(3, 20, 25, 1).Key(k::kEsc);
  kit.KitDialogStep();
  // The last row it fits on is 25 - 9 + 1 = 17.
  EXPECT_EQ(row, 17); // 9 rows high
  EXPECT_EQ(col, 1);
  kit.KitDialogClose();
}

TEST_F(DialogTest, ShownWidthIsBoundedByTheMaximum) {
  std::string dir = "c:\\parabolx";
  kit.KitDialogOpen(row, col, {5, 66}, "Pfad");
  kit.KitTextField({{2, 2}, "Verzeichnis :", {2, 25}, 30}, dir);
  // Still right for the second dialog: the first opening wrote the centred column back, so col is
  // no longer 0 and the dialog reopens in the same place.
  const int fieldCol = col + 25;
  EXPECT_EQ(pc.AttrAt(row + 2, fieldCol + 24), 0x1F);
  EXPECT_NE(pc.AttrAt(row + 2, fieldCol + 25), 0x1F);
  kit.KitDialogClose();
  kit.SetMaxFieldWidth(30);
  kit.KitDialogOpen(row, col, {5, 66}, "Pfad");
  kit.KitTextField({{2, 2}, "Verzeichnis :", {2, 25}, 30}, dir);
  EXPECT_EQ(pc.AttrAt(row + 2, fieldCol + 29), 0x1F);
  EXPECT_NE(pc.AttrAt(row + 2, fieldCol + 30), 0x1F);
  kit.KitDialogClose();
}

TEST_F(DialogTest, ClosingRestoresTheScreen) {
  // Gives the dialog something other than an empty screen to cover and put back.
  kit.KitWindowOpen({2, 2, 5, 20}, {0x2F, kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  const platform::TextScreen before = pc.machine().Text();
  OpenThreeFields();
  kit.KitDialogClose();
  for (int r = 1; r <= 25; ++r) {
    for (int c2 = 1; c2 <= 80; ++c2) {
      ASSERT_TRUE(pc.machine().Text().At(r, c2) == before.At(r, c2)) << r << "," << c2;
    }
  }
}

TEST_F(DialogTest, ADialogLeftOpenIsGoneWithItsScreen) {
  OpenThreeFields();
  pc.machine().SetMode(platform::ScreenMode::Text, 1, 3);
  EXPECT_NO_THROW(OpenThreeFields());
  kit.KitDialogClose();
}

} // namespace
