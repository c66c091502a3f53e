/*
 * Drives the program as a loop over Transfers: Run shows one screen and returns where to go next,
 * and an exception becomes the error screen, whose own Transfer keeps the loop going. The session
 * is shared by all screens and carries the current task's title.
 */
#include "shell/screen_loop.h"

#include "display/run_time_error.h"
#include "platform/backend.h"
#include "shell/error_handler.h"
#include "shell/main_menu.h"
#include "shell/task_titles.h"

#include <exception>
#include <iostream>

namespace {

// Reported for a fault that is no arithmetic or printer error.
constexpr int kInternalError = 51;

Transfer Run(Session& session, const Transfer& next) {
  if (next.kind == Transfer::Kind::Entry) {
    // Set before the entry runs, so the title is in place during the task and stays if the task
    // throws.
    session.taskTitle = TaskTitleOf(next.entry);
    return next.entry(session);
  }
  session.taskTitle.clear();
  return MainMenu(session);
}

} // namespace

int RunScreens(Session& session, Transfer next) {
  while (next.kind != Transfer::Kind::Exit) {
    try {
      next = Run(session, next);
    } catch (const platform::ProgramExit&) {
      // Must be caught ahead of the general handlers, which would turn the program's end into an
      // error screen.
      throw;
    } catch (const RunTimeError& error) {
      next = ErrorHandler(session, error.number, error.line);
    } catch (const std::exception& error) {
      std::cerr << "px10: " << error.what() << "\n";
      next = ErrorHandler(session, kInternalError, 0);
    } catch (...) {
      next = ErrorHandler(session, kInternalError, 0);
    }
  }
  return next.status;
}
