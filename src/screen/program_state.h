// What every screen and task shares besides the graph view: the result lines
// for the result sheet and the column all input dialogs open at. A task's
// own input texts and dialog row live in its form (task_form.h).
#pragma once

#include "display/result_texts.h"

#include <string>

struct ProgramState {
  // Which task left the result lines ("UP1" ... "UP7"); emptied whenever a menu is shown.
  std::string resultTag;
  ResultTexts results;
  // Where every input dialog opens; 0 is centred, the kit writes a moved column back.
  int dialogColumn = 0;
};

ProgramState& state();
