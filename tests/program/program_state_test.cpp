// The program's state: what a menu empties of it and each task's form.
#include "program/program_state.h"
#include "program/session.h"
#include "program/task_form.h"
#include "support/scripted_session.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::ScriptedSession;

struct TwoTexts {
  std::string first, second;
};
// Empty, since it serves purely as the second template argument that gives TwoTexts another form.
struct OtherTask {};

TEST(ResetInputs, EmptiesWhatAMenuForgetsAndKeepsTheRest) {
  ScriptedSession pc;
  ProgramState& s = pc.session.program;
  // Both references are taken before the reset and read after it, so ResetInputs has to clear the
  // forms in place and not replace them.
  TaskForm<TwoTexts>& someForm = s.forms.Of<TwoTexts>();
  TaskForm<TwoTexts>& otherForm = s.forms.Of<TwoTexts, OtherTask>();
  someForm.texts = {"2", "3"};
  otherForm.texts.second = "4";
  s.resultTag = ResultTag::VertexForm;
  s.results.sheetStatement = "given";
  s.results.sheetLine2 = "vertex form";
  s.results.sheetTitle = "headline";
  s.results.sheetLine1 = "normal form";
  // Dialog positions are set to values other than 0 to show that the reset leaves them alone,
  // while the texts, the tag and two of the four result lines are emptied.
  s.dialogColumn = 7;
  someForm.dialogRow = 5;
  ResetInputs(pc.session);
  EXPECT_EQ(someForm.texts.first, "");
  EXPECT_EQ(someForm.texts.second, "");
  EXPECT_EQ(otherForm.texts.second, "");
  EXPECT_EQ(s.resultTag, ResultTag::None);
  EXPECT_EQ(s.results.sheetStatement, "");
  EXPECT_EQ(s.results.sheetLine2, "");
  EXPECT_EQ(s.results.sheetTitle, "headline");
  EXPECT_EQ(s.results.sheetLine1, "normal form");
  EXPECT_EQ(s.dialogColumn, 7);
  EXPECT_EQ(someForm.dialogRow, 5);
  EXPECT_TRUE(&s.forms.Of<TwoTexts>() == &someForm) << "a form lasts the session";
}

// Two tasks whose texts are of one type keep forms of their own.
TEST(TaskForms, AreToldApartByTheirKey) {
  TaskForms forms;
  forms.Of<TwoTexts>().texts.first = "1";
  forms.Of<TwoTexts, OtherTask>().dialogRow = 4;
  // The text "1" went to the form without a key and the row 4 to the keyed one; each must still
  // have its defaults where the other was written.
  EXPECT_EQ((forms.Of<TwoTexts, OtherTask>().texts.first), "");
  EXPECT_EQ(forms.Of<TwoTexts>().dialogRow, 0);
  EXPECT_EQ(forms.Of<TwoTexts>().texts.first, "1");
}

} // namespace
