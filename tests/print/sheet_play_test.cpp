// "d" on the graph screen of each quadratic task, end to end on a file printer.
#include "print/task_sheets.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using testing_support::FilePrinterRun;
using testing_support::TaskSheet;
using testing_support::TaskSheets;

class TaskSheetPrints : public FilePrinterRun, public testing::WithParamInterface<TaskSheet> {};

TEST_P(TaskSheetPrints, PrintTheTasksResultLines) {
  const auto run = Run(GetParam().keys + "key d\nsnap graph\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Snap("graph").mode, "mode 12");
  EXPECT_EQ(Printed(), GetParam().sheet);
}

INSTANTIATE_TEST_SUITE_P(All, TaskSheetPrints, testing::ValuesIn(TaskSheets()),
                         testing_support::ByWhat());

// Showing the menu empties some result lines only; the sheet must not mix tasks.
TEST_F(FilePrinterRun, EachSheetHasOnlyTheLinesOfTheTaskOnScreen) {
  const TaskSheet& vertexForm = TaskSheets()[0];
  const TaskSheet& fromZeros = TaskSheets()[3];
  const auto run = Run(vertexForm.keys + "key d\nkey m\n" + fromZeros.keys + "key d\nkey m\n" +
                       vertexForm.keys + "key d\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(Printed(), vertexForm.sheet + fromZeros.sheet + vertexForm.sheet);
}

} // namespace
