/*
 * Opens a task dialog with scripted keys and checks its place, its labels and the text typed into
 * it. The backend copies the text screen at the first wait, because the checks run after
 * RunTaskDialog has returned. Row and column are passed in as variables and read again afterwards,
 * since the dialog writes the place it opened at back into them. The two cases are a first
 * opening, with row 0, and one with a remembered row.
 */
#include "program/program_state.h"
#include "program/task_dialog.h"
#include "screen/window.h"
#include "support/case_name.h"
#include "support/scripted_session.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace k = platform::key;

// Keeps the text screen as it stands when the open dialog first waits for a key.
class ShownDialogBackend : public testing_support::ScriptedBackend {
public:
  std::optional<platform::TextScreen> shown;
  // Copies once only, so the later wait for the second key does not replace the picture in which x
  // still reads "7".
  void AwaitInput(platform::Machine& machine) override {
    if (!shown) {
      shown = machine.Text();
    }
    ScriptedBackend::AwaitInput(machine);
  }
};

struct RowCase {
  int rowBefore; // 0: the task's first dialog
  int rowOpened;
};

class TaskDialog : public testing::TestWithParam<RowCase> {
protected:
  void SetUp() override { machine_.SetMode(platform::ScreenMode::Text, 15, 3); }
  std::string ShownAt(int row, int col, int count) const {
    std::string text;
    for (int c = col; c < col + count; ++c) {
      text += static_cast<char>(backend_.shown->At(row, c).ch);
    }
    return text;
  }

  // The order of these three matters: the machine is built on the backend and the kit on the
  // machine.
  ShownDialogBackend backend_;
  platform::Machine machine_{backend_};
  kit::Kit kit_{machine_};
  int dialogColumn_ = 0;
};

TEST_P(TaskDialog, TextsStandOnTheScreenAndFieldsInTheDialog) {
  std::string x = "7";
  std::string y2 = "8";
  const std::array<TaskDialogItem, 2> items = {{
      ScreenText(5, "Gib x ein !"),
      NumberFields(2, {{"x = ", &x}, {"y2 = ", &y2}}),
  }};
  // The digit is added behind the existing "7", giving "71"; PgDn then ends the dialog.
  backend_.inputs = {platform::InputEvent::Key(platform::KeyOfChar('1')),
                     platform::InputEvent::Key(k::kPgDn)};
  int row = GetParam().rowBefore;
  RunTaskDialog(kit_, row, dialogColumn_, {4, 6, "Titel", items});

  const int top = GetParam().rowOpened;
  const int left = 7; // column 0 centres the 68 columns
  EXPECT_EQ(row, top);
  EXPECT_EQ(dialogColumn_, left);
  EXPECT_EQ(x, "71");
  ASSERT_TRUE(backend_.shown.has_value());
  // Centred in the 68 columns from 7 on: the title with its blanks is 7 wide, so it starts at 7 +
  // 30 = 37.
  EXPECT_EQ(ShownAt(top, 37, 7), " Titel ");
  // Stays at row 5 in both cases: a screen text does not move with the dialog, while the fields
  // below are found relative to its top.
  EXPECT_EQ(ShownAt(5, 9, 11), "Gib x ein !");
  EXPECT_EQ(ShownAt(top + 2, left + 2, 4), "x = ");
  EXPECT_EQ(ShownAt(top + 2, left + 8, 2), "7 ");
  // The next field of the row 18 columns on, its text 6 after its label.
  EXPECT_EQ(ShownAt(top + 2, left + 20, 5), "y2 = ");
  EXPECT_EQ(ShownAt(top + 2, left + 26, 2), "8 ");
}

INSTANTIATE_TEST_SUITE_P(FirstAndRemembered, TaskDialog,
                         testing::Values(RowCase{0, 4}, RowCase{9, 9}),
                         testing_support::ByField<&RowCase::rowBefore>{});

} // namespace
