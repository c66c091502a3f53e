#include "shell/main_menu.h"

#include "platform/codepage.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "tasks/analysis/analysis_tasks.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/intersect/intersection_tasks.h"
#include "theory/theory.h"

#include <array>
#include <string>

namespace {

struct PulldownDefinition {
  std::string_view title;
  std::array<std::string_view, 4> items; // empty entries unused
};

constexpr std::array<PulldownDefinition, 5> kPulldowns = {{
    {"^Fkt.auswerten", {"^Scheitelpunktsform:", "^Normalform:", "^allgemeine Form:"}},
    {"^Fkt.ermitteln",
     {"^Nullstellen sind vorgeben:", "^Scheitelpunkt ist vorgeben:",
      "^Zwei beliebige Paare sind vorgeben:"}},
    {"^Schnittpunkte", {"^lin.Funktion und quadr.Funktion:", "^zwei quadr.Funktionen:"}},
    {"^Theorie",
     {"^Begriff >Quadratische Funktion<:", "^Normalform:", "^allgemeine Form:",
      "^Scheitelpunktsform:"}},
    {"^Sonstiges", {"^Extras:", "^Hilfe:", "^Programm verlassen:"}},
}};

struct Destination {
  int pulldown;
  int item;
  Transfer transfer;
};

// Where each choice leads.
const std::array<Destination, 15> kDispatch = {{
    {1, 1, Transfer::To(VertexFormTask)},
    {1, 2, Transfer::To(NormalFormTask)},
    {1, 3, Transfer::To(GeneralFormTask)},
    {2, 1, Transfer::To(FromZerosTask)},
    {2, 2, Transfer::To(FromVertexTask)},
    {2, 3, Transfer::To(FromTwoPointsTask)},
    {3, 1, Transfer::To(LineParabolaTask)},
    {3, 2, Transfer::To(TwoParabolasTask)},
    {4, 1, Transfer::To(ShowBasicsTheory)},
    {4, 2, Transfer::To(ShowNormalFormTheory)},
    {4, 3, Transfer::To(ShowGeneralFormTheory)},
    {4, 4, Transfer::To(ShowVertexFormTheory)},
    {5, 1, Transfer::To(ExtrasMenu)},
    {5, 2, Transfer::To(KeyHelpScreen)},
    {5, 3, Transfer::Exit(0)},
}};

constexpr int kEnterChar = 13;

} // namespace

void BuildMainMenu() {
  MenuAppearance look;
  look.barRow = 1;
  look.barAttr = 0x1B;
  look.titleHighlightAttr = 0x1C;
  look.titleGap = 3;
  look.frameAttr = 0x1E;
  look.frameStyle = 1;
  look.shadowStyle = 2;
  look.itemAttr = 0x1B;
  look.disabledItemAttr = 0x1B;
  look.itemHotKeyAttr = 0x1C;
  look.itemHighlightAttr = 0x0B;
  look.frameTitleAttr = 0x7F;
  look.frameTitlePlacement = 2;
  look.lowestRow = 24;
  look.rightmostCol = 80;
  KitSetMenuAppearance(look);
  KitMenuBarInit("Parabolx");
  for (const auto& pulldown : kPulldowns) {
    std::string title(pulldown.title);
    std::string items = "{dh[]";
    for (const auto item : pulldown.items) {
      items += item;
    }
    items += "}";
    KitMenuAdd(title, items);
  }
}

Transfer MainMenu() {
  ResetInputs();
  SetScreen(0, 1, 3);
  KitWindowOpen(18, 14, 6, 52, 0x1F, 2, 2, true);
  KitPrintAt(19, 16, "            Parabolix 1.0"_cp);
  KitPrintAt(20, 16, "Lernprogramm für Schüler der Sekundarstufe I zum"_cp);
  KitPrintAt(21, 16, "      Arbeiten mit Quadratischen Funktionen"_cp);
  BuildMainMenu();
  for (;;) {
    KitMenuBarRun();
    if (KitLastKeyAscii() != kEnterChar) {
      continue;
    }
    const MenuChoice choice = KitMenuChoice();
    for (const auto& destination : kDispatch) {
      if (destination.pulldown == choice.pulldown && destination.item == choice.item) {
        return destination.transfer;
      }
    }
    return Transfer::ToMainMenu();
  }
}
