// What the three determination tasks share: their input dialog, the graph
// and the hand-over to the graph commands.
#pragma once

#include "screen/program_state.h"
#include "screen/transfer.h"

#include <span>
#include <string>
#include <string_view>

// One item of an input dialog, in the order it is added: a text at a screen
// position, or a numeric field whose label and field count from the dialog's
// top left corner.
struct DialogItem {
  int row;
  int col;
  std::string_view text; // the text, or the field's label
  int fieldRow = 0;
  int fieldCol = 0;
  std::string InputTexts::*input = nullptr; // the field's text; none for a text
};

struct DialogLayout {
  std::string_view title;
  int height;
  std::span<const DialogItem> items;
};

// Opens the dialog at the task's remembered row (row 4 the first time), lets
// the pupil fill it until Esc or PgDn and closes it.
void RunDeterminationDialog(int& dialogRow, const DialogLayout& layout);

// The panel at (320, 200) in scheme 2 with y = x² + px + q as the current function.
void DrawDeterminedParabola(double p, double q);

// Sets resultTag and runs the graph commands: the task starts again through
// restart, or the pupil goes back to the menu.
Transfer RunGraphCommands(std::string_view tag, Entry restart);
