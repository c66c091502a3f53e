/*
 * Writes the error line onto whatever screen is showing, without changing the mode or clearing,
 * then holds the program until the user confirms.
 */
#include "shell/error_handler.h"

#include "display/number_text.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/screen_routines.h"
#include "screen/window.h"

namespace {
constexpr int kGraphicsErrorRow = 28;
constexpr int kErrorCol = 4;
} // namespace

Transfer ErrorHandler(Session& session, int number, int line) {
  auto& pc = session.machine;
  // Row 28 exists only on the graphics screen; a dialog's text screen gets its last row.
  const int row = pc.Mode() == platform::ScreenMode::Graphics ? kGraphicsErrorRow : pc.Rows();
  pc.Locate(row, kErrorCol);
  pc.Print("Es ist der Fehler Nr."_cp);
  PrintNumber(session.machine, number);
  pc.Print("in der Zeile"_cp);
  PrintNumber(session.machine, line);
  pc.Print(" aufgetreten !"_cp);
  // Lives until the return, so the keys offered before come back only after the wait.
  const kit::ShownKeys shown(
      pc, {{platform::KeyOfChar('w'), "w", std::string("weiter zum Hauptmenü"_cp)}});
  // Other keys are ignored, a capital W included; keys without a character come back as two
  // characters and cannot match.
  while (WaitKey(session.machine) != "w") {
  }
  return Transfer::ToMainMenu();
}
