#include "extras/extras_tasks.h"
#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "shell/main_menu.h"

#include <array>

namespace {

struct ExtrasButton {
  int row;
  int col;
  std::string_view caption;
  platform::KeyCode key;
  Transfer transfer; // where the button leads
};

const std::array<ExtrasButton, 8> kButtons = {{
    {4, 8, "lineare Funktionen   "_cp, platform::KeyOfChar('l'), Transfer::To(LinearFunctionTask)},
    {7, 8, "Potenzfunktionen     "_cp, platform::KeyOfChar('p'), Transfer::To(PowerFunctionTask)},
    {10, 8, "Exponentialfunktionen"_cp, platform::KeyOfChar('e'),
     Transfer::To(ExponentialFunctionTask)},
    {13, 8, "Funktionen 3.Grades  "_cp, platform::KeyOfChar('f'), Transfer::To(CubicFunctionTask)},
    {16, 8, "Sinusfunktionen      "_cp, platform::KeyOfChar('s'), Transfer::To(SineFunctionTask)},
    {19, 8, "Kosinusfunktionen    "_cp, platform::KeyOfChar('k'), Transfer::To(CosineFunctionTask)},
    {22, 8, "Tangensfunktionen    "_cp, platform::KeyOfChar('t'),
     Transfer::To(TangentFunctionTask)},
    {22, 50, "zum Hauptmenü..."_cp, platform::KeyOfChar('m'), Transfer::ToMainMenu()},
}};

} // namespace

Transfer ExtrasMenu(Session& session) {
  ResetInputs(session);
  SetScreen(session.machine, kTextMode, kBlue, kCyan);
  kit::Kit& kit = session.kit;
  kit.WindowOpen({.top = 4, .left = 38, .height = 13, .width = 37},
                 {TextAttr(kWhite, kGreen), kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  kit.PrintAt({6, 40}, "Im Unterprogramm >Extras< kannst"_cp);
  kit.PrintAt({8, 40}, "Du auch den allergrößten Teil"_cp);
  kit.PrintAt({10, 40}, "von Aufgaben zu den anderen,"_cp);
  kit.PrintAt({12, 40}, "in der Sekundarstufe I zu"_cp);
  kit.PrintAt({14, 40}, "behandelnden Funktionen lösen !"_cp);
  for (const auto& button : kButtons) {
    kit.ButtonAdd({button.row, button.col}, button.caption, button.key);
  }
  for (;;) {
    const platform::KeyCode code = kit.ButtonWait();
    for (const auto& button : kButtons) {
      if (code == button.key) {
        return button.transfer;
      }
    }
  }
}
