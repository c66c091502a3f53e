// A task's form: the texts its input dialog edits and where that dialog
// opens. Each task keeps its own in its own file,
//
//   struct VertexFormTexts { std::string d, e; };
//   TaskForm<VertexFormTexts> form;
//
// and every form empties its texts whenever a menu is shown (ResetInputs);
// nothing else needs to know the task.
#pragma once

#include "screen/menu_reset.h"

template <typename Texts> class TaskForm {
public:
  TaskForm() = default;
  TaskForm(const TaskForm&) = delete;
  TaskForm& operator=(const TaskForm&) = delete;

  Texts texts;       // emptied whenever a menu is shown; kept while the task restarts
  int dialogRow = 0; // 0 until the dialog first opens; the kit writes a moved row back

private:
  MenuReset reset_{[this] { texts = Texts{}; }};
};
