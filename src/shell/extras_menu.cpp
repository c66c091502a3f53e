#include "extras/extras_tasks.h"
#include "platform/codepage.h"
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "shell/main_menu.h"

#include <array>

namespace {

struct ExtrasButton {
  int row;
  int col;
  std::string_view caption;
  KeyCode key;
  Transfer transfer; // where the button leads
};

const std::array<ExtrasButton, 8> kButtons = {{
    {4, 8, "lineare Funktionen   "_cp, 0x266C, Transfer::To(LinearFunctionTask)},
    {7, 8, "Potenzfunktionen     "_cp, 0x1970, Transfer::To(PowerFunctionTask)},
    {10, 8, "Exponentialfunktionen"_cp, 0x1265, Transfer::To(ExponentialFunctionTask)},
    {13, 8, "Funktionen 3.Grades  "_cp, 0x2166, Transfer::To(CubicFunctionTask)},
    {16, 8, "Sinusfunktionen      "_cp, 0x1F73, Transfer::To(SineFunctionTask)},
    {19, 8, "Kosinusfunktionen    "_cp, 0x256B, Transfer::To(CosineFunctionTask)},
    {22, 8, "Tangensfunktionen    "_cp, 0x1474, Transfer::To(TangentFunctionTask)},
    {22, 50, "zum Hauptmenü..."_cp, 0x326D, Transfer::ToMainMenu()},
}};

} // namespace

Transfer ExtrasMenu() {
  ResetInputs();
  SetScreen(0, 1, 3);
  KitWindowOpen(4, 38, 13, 37, 0x2F, 2, 2, true);
  KitPrintAt(6, 40, "Im Unterprogramm >Extras< kannst"_cp);
  KitPrintAt(8, 40, "Du auch den allergrößten Teil"_cp);
  KitPrintAt(10, 40, "von Aufgaben zu den anderen,"_cp);
  KitPrintAt(12, 40, "in der Sekundarstufe I zu"_cp);
  KitPrintAt(14, 40, "behandelnden Funktionen lösen !"_cp);
  for (const auto& button : kButtons) {
    KitButtonAdd(button.row, button.col, button.caption, button.key);
  }
  for (;;) {
    const int code = KitButtonWait(-1);
    for (const auto& button : kButtons) {
      if (code == button.key) {
        return button.transfer;
      }
    }
  }
}
