/*
 * Shows the extras screen, an explanatory window beside a column of buttons, and returns where the
 * chosen button leads. One table drives both halves: its rows are first added to the kit as
 * buttons, then searched for the key code that the wait returns. No task is run from here; the
 * caller gets its Transfer.
 */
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

// The tasks' buttons, then the one back to the main menu.
#define PX10_EXTRAS_BUTTON(row, col, caption, key, task)                                           \
  ExtrasButton{row, col, caption, platform::KeyOfChar(key), Transfer::To(task)},
// The macro turns each entry of the task list into an ExtrasButton and supplies the comma after
// it, so a task added to that list gets its button and destination without a change here.
const auto kButtons = std::to_array<ExtrasButton>({
    PX10_EXTRAS_TASKS(PX10_EXTRAS_BUTTON) // a button a row
    {22, 50, "zum Hauptmenü..."_cp, platform::KeyOfChar('m'), Transfer::ToMainMenu()},
});
#undef PX10_EXTRAS_BUTTON

} // namespace

Transfer ExtrasMenu(Session& session) {
  ResetInputs(session);
  SetScreen(session.machine, kTextMode, kBlue, kCyan);
  kit::Kit& kit = session.kit;
  kit.KitWindowOpen({.top = 4, .left = 38, .height = 13, .width = 37},
                    {TextAttr(kWhite, kGreen), kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  kit.KitPrintAt({6, 40}, "Im Unterprogramm >Extras< kannst"_cp);
  kit.KitPrintAt({8, 40}, "Du auch den allergrößten Teil"_cp);
  kit.KitPrintAt({10, 40}, "von Aufgaben zu den anderen,"_cp);
  kit.KitPrintAt({12, 40}, "in der Sekundarstufe I zu"_cp);
  kit.KitPrintAt({14, 40}, "behandelnden Funktionen lösen !"_cp);
  for (const auto& button : kButtons) {
    kit.KitButtonAdd({button.row, button.col}, button.caption, button.key);
  }
  // The first row with a matching key wins, so keys must differ between rows. A code that belongs
  // to no row simply starts another wait.
  for (;;) {
    const platform::KeyCode code = kit.KitButtonWait();
    for (const auto& button : kButtons) {
      if (code == button.key) {
        return button.transfer;
      }
    }
  }
}
