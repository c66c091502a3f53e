// The one frame every task stands on: the dialog on the text screen until
// its entries are valid, the graphics screen with title and results frame,
// the pure computation, its result rows on screen and sheet, and the
// graph part with its commands. A task only declares what is its own.
#pragma once

#include "display/result_rows.h"
#include "program/session.h"
#include "program/task_dialog.h"
#include "program/transfer.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"

#include <string>
#include <string_view>
#include <vector>

// A rectangle of pixels: the top left corner, width and height.
struct PixelRect {
  int x, y, width, height;
};

// The two screens of a task: the dialog's text screen, the results' graphics
// screen with the title, the frame of the results and the results in it.
struct TaskLook {
  Colour dialog;          // foreground of the dialog's text screen
  Colour title;           // of the graphics screen and its title
  Colour results;         // of the result rows
  Colour background;      // of both screens
  PixelRect resultsFrame; // the frame the result rows stand in
};

// Key names the form where two tasks have texts of one type.
template <typename Texts, typename Entries, typename Result, typename Key = Texts>
struct TaskDeclaration {
  TaskLook look;
  int dialogRow;    // where the dialog first opens
  int dialogHeight; // 68 columns wide
  std::string_view dialogTitle;
  std::vector<TaskDialogItem> (*items)(Texts& texts);
  Entries (*read)(const Texts& texts);
  bool (*valid)(const Entries& entries) = nullptr; // null: every entry is taken
  std::string (*title)(const Entries& entries);
  SheetField titleSheet = nullptr; // the sheet line the title also is, if any
  Result (*compute)(const Entries& entries);
  std::vector<ResultRow> (*rows)(const Result& result);
  // Draws the graph and runs the screen's commands; a key that is no
  // command goes to self, the task's entry.
  Transfer (*graph)(Session& session, const Result& result, Entry self);
  ResultTag tag = ResultTag::None; // what the sheet prints
};

template <typename Texts, typename Entries, typename Result, typename Key>
Transfer RunTask(Session& session, const TaskDeclaration<Texts, Entries, Result, Key>& task,
                 Entry self) {
  TaskForm<Texts>& form = session.program.forms.Of<Texts, Key>();
  const TaskLook& look = task.look;
  SetScreen(session.machine, kTextMode, look.dialog, look.background);
  const std::vector<TaskDialogItem> items = task.items(form.texts);
  const Entries entries = AskUntilValid(
      session.machine,
      [&] {
        RunTaskDialog(session.kit, form.dialogRow, session.program.dialogColumn,
                      {task.dialogRow, task.dialogHeight, task.dialogTitle, items});
      },
      [&] { return task.read(form.texts); },
      [&](const Entries& e) { return task.valid == nullptr || task.valid(e); });
  SetScreen(session.machine, kGraphicsMode, look.title, look.background);
  const std::string title = task.title(entries);
  if (task.titleSheet != nullptr) {
    session.program.results.*task.titleSheet = title;
  }
  ShowTitle(session.machine, title);
  session.machine.SetColours(look.results, look.background);
  DrawShadowFrame(session.machine, look.resultsFrame.x, look.resultsFrame.y,
                  look.resultsFrame.width, look.resultsFrame.height);
  const Result result = task.compute(entries);
  ShowResultRows(session.machine, session.program.results, task.rows(result));
  session.program.resultTag = task.tag;
  return task.graph(session, result, self);
}

// The entry of the task kTask declares, as a screen's transfer names it:
//
//   const Entry VertexFormTask = TaskEntry<kTask>;
template <const auto& kTask> Transfer TaskEntry(Session& session) {
  return RunTask(session, kTask, TaskEntry<kTask>);
}
