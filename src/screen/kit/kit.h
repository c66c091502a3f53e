// The window kit: windows, pop-ups, push buttons, input dialogs and the
// pull-down menu bar on the 80x25 text screen of one machine.
#pragma once

#include "platform/command_key.h"
#include "platform/keys.h"
#include "screen/kit/look.h"
#include "screen/kit/menu.h"
#include "screen/kit/menu_layout.h"
#include "screen/kit/rect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Machine;
}

namespace kit {

struct State;

// Where a field and its label sit, counted from the dialog's top left
// corner, and how many characters the field takes.
struct FieldSpec {
  Cell labelAt;
  std::string_view label;
  Cell at;
  int length = 0;
};

// How a dialog step ended: the 1-based number of the field reached and the key.
struct StepResult {
  int field = 0;
  platform::KeyCode key = 0;
};

// The keys that move between a dialog's fields, for a legend.
std::vector<platform::CommandKey> FieldMoveKeys();

// The kit of one machine: what it draws on and all it remembers between
// calls (pop-ups, buttons, the open dialog). Made with its defaults: maximum
// field width 25, no pop-ups or buttons.
class Kit {
public:
  explicit Kit(platform::Machine& pc);
  ~Kit();
  Kit(Kit&&) noexcept;
  Kit& operator=(Kit&&) noexcept;

  platform::Machine& Machine() const;

  void KitWindowOpen(Rect area, WindowLook look);

  // A pop-up is a window whose screen beneath comes back on close.
  void KitPopupOpen(Rect area, WindowLook look);
  void KitPopupShow();
  void KitPopupTitle(TitlePlacement placement, std::string_view text, int attr);
  void KitPopupClose();

  // Writes characters only; the colours on screen stay.
  void KitPrintAt(Cell at, std::string_view text);

  // A push button; a click on it counts as its key. Buttons belong to the
  // screen they were put on and vanish with it.
  void KitButtonAdd(Cell at, std::string_view caption, platform::KeyCode key);
  // Waits for a key or a click; the key, the clicked button's key, or 0 for
  // a click beside every button.
  platform::KeyCode KitButtonWait();

  // A left of 0 centres the dialog (a top of 0 too); the place used, and a
  // later one the user drags the title line to, is written back.
  void KitDialogOpen(int& top, int& left, Size size, std::string_view title);
  // The field edits text in place until the dialog is closed; a number field
  // takes only what a number can be made of.
  void KitNumberField(const FieldSpec& field, std::string& text);
  void KitTextField(const FieldSpec& field, std::string& text);
  // Upper bound of a field's shown width.
  void SetMaxFieldWidth(int width);
  // Lets the user edit the current field until a key moves on or ends the step.
  StepResult KitDialogStep();
  void KitDialogClose();

  // The user works the bar until a choice (Enter, or a click on an item),
  // which gives its destination, or Esc on the bar, which gives none.
  template <typename Destination>
  std::optional<Destination> KitMenuBarRun(const MenuBar<Destination>& bar) {
    const std::optional<MenuChoice> choice = RunMenu(MenuLayout::Of(bar));
    if (!choice) {
      return std::nullopt;
    }
    return bar.pulldowns[choice->pulldown].items[choice->item].destination;
  }

private:
  std::optional<MenuChoice> RunMenu(const MenuLayout& layout);

  std::unique_ptr<State> state_;
};

} // namespace kit
