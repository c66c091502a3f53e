// What every screen and task of px10 shares besides the graph view: the
// result lines for the result sheet, the column all input dialogs open at
// and each task's form. It is part of the session (program/session.h).
#pragma once

#include "display/result_texts.h"
#include "program/task_form.h"

#include <string>

struct ProgramState {
  // Which task left the result lines; none again whenever a menu is shown.
  ResultTag resultTag = ResultTag::None;
  ResultTexts results;
  // Where every input dialog opens; 0 is centred, the kit writes a moved column back.
  int dialogColumn = 0;
  TaskForms forms;

  // What a menu empties of it: the tag, some result lines, every form's texts.
  void EmptyForMenu() {
    resultTag = ResultTag::None;
    results.EmptyForMenu();
    forms.EmptyTexts();
  }
};
