/*
 * Shows the title screen and turns a choice on its menu bar into the Transfer that the screen loop
 * follows next. BuildMainMenu holds the table of pull-downs and destinations, and MainMenu runs it
 * until something is chosen. TaskTitleOf reads the same table, so changing an item's text also
 * changes the title of its task.
 */
#include "shell/main_menu.h"

#include "platform/codepage.h"
#include "program/program_state.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "tasks/analysis/analysis_tasks.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/intersect/intersect_tasks.h"
#include "theory/theory.h"

#include <optional>

namespace {

using Item = kit::MenuItem<Transfer>;

// The menu bar's look: light cyan on blue, hot keys light red, frames yellow.
kit::MenuAppearance MainMenuLook() {
  kit::MenuAppearance look;
  look.barRow = 1;
  look.barAttr = TextAttr(kLightCyan, kBlue);
  look.titleHighlightAttr = TextAttr(kLightRed, kBlue);
  look.titleGap = 3;
  look.frameAttr = TextAttr(kYellow, kBlue);
  look.frameStyle = kit::FrameStyle::Single;
  look.shadowStyle = kit::ShadowStyle::Dark;
  look.itemAttr = TextAttr(kLightCyan, kBlue);
  // Same colours as itemAttr, so colour alone does not tell a disabled item from the others.
  look.disabledItemAttr = TextAttr(kLightCyan, kBlue);
  look.itemHotKeyAttr = TextAttr(kLightRed, kBlue);
  look.itemHighlightAttr = TextAttr(kLightCyan, kBlack);
  look.rightmostCol = 80;
  return look;
}

} // namespace

// Each item pairs its text with a Transfer: To(entry) leads to a screen, Exit(0) ends RunScreens
// with status 0. An entry listed under two items would take its title from the first, as
// TaskTitleOf stops at the first match.
kit::MenuBar<Transfer> BuildMainMenu() {
  return {"Parabolx",
          MainMenuLook(),
          {{"^Fkt.auswerten",
            {Item{"^Scheitelpunktsform", Transfer::To(VertexFormTask)},
             Item{"^Normalform", Transfer::To(NormalFormTask)},
             Item{"^allgemeine Form", Transfer::To(GeneralFormTask)}}},
           {"^Fkt.ermitteln",
            {Item{"^Nullstellen sind vorgeben", Transfer::To(FromZerosTask)},
             Item{"^Scheitelpunkt ist vorgeben", Transfer::To(FromVertexTask)},
             Item{"^Zwei beliebige Paare sind vorgeben", Transfer::To(FromTwoPointsTask)}}},
           {"^Schnittpunkte",
            {Item{"^lin.Funktion und quadr.Funktion", Transfer::To(LineParabolaTask)},
             Item{"^zwei quadr.Funktionen", Transfer::To(TwoParabolasTask)}}},
           {"^Theorie",
            {Item{"^Begriff >Quadratische Funktion<", Transfer::To(ShowBasicsTheory)},
             Item{"^Normalform", Transfer::To(ShowNormalFormTheory)},
             Item{"^allgemeine Form", Transfer::To(ShowGeneralFormTheory)},
             Item{"^Scheitelpunktsform", Transfer::To(ShowVertexFormTheory)}}},
           {"^Sonstiges",
            {Item{"^Extras", Transfer::To(ExtrasMenu)}, Item{"^Hilfe", Transfer::To(KeyHelpScreen)},
             Item{"^Programm verlassen", Transfer::Exit(0)}}}}};
}

Transfer MainMenu(Session& session) {
  kit::Kit& kit = session.kit;
  // Coming back to the menu discards what was typed in the task forms, so the next task starts
  // with empty fields.
  ResetInputs(session);
  // Setting the mode clears the screen, so it must come before the window and its text are drawn.
  SetScreen(session.machine, kTextMode, kBlue, kCyan);
  kit.KitWindowOpen({.top = 18, .left = 14, .height = 6, .width = 52},
                    {TextAttr(kWhite, kBlue), kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  kit.KitPrintAt({19, 16}, "            Parabolix 1.0"_cp);
  kit.KitPrintAt({20, 16}, "Lernprogramm für Schüler der Sekundarstufe I zum"_cp);
  kit.KitPrintAt({21, 16}, "      Arbeiten mit Quadratischen Funktionen"_cp);
  const kit::MenuBar<Transfer> menu = BuildMainMenu();
  // Esc on the bar leaves nothing: the bar runs again.
  for (;;) {
    // An empty result means the bar was left without a choice; a chosen Transfer is only returned
    // here, and RunScreens carries it out.
    if (const std::optional<Transfer> chosen = kit.KitMenuBarRun(menu)) {
      return *chosen;
    }
  }
}
