// The text-mode window kit both programs draw with: windows, pop-ups, push
// buttons, input dialogs and the pull-down menu bar. Rows and columns are
// 1-based cells of the 80x25 screen; attributes are background * 16 + foreground.
// In titles, item lists and captions a caret marks the next letter as hot key.
#pragma once

#include "platform/keys.h"
#include "screen/colours.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Machine;
}

enum class FrameStyle {
  None = 0,
  Single = 1, // a single line
  Double = 2, // a double line
};
enum class ShadowStyle {
  None = 0,
  Dark = 2, // darkens the cells right of and below the window
};
// Where a title sits in the top frame line.
enum class TitlePlacement {
  Left = 1, // two columns in
  Centred = 2,
};

constexpr int kNumericField = 78; // 'N'

struct MenuAppearance {
  int barRow = 1;
  int barAttr =
      TextAttr(kBlack, kLightGrey); // bar fill, bar title, pull-down titles, their hot keys
  int titleHighlightAttr = TextAttr(kRed, kLightGrey); // the pull-down title the bar is on
  int titleGap = 2;
  int frameAttr = TextAttr(kBlack, kLightGrey);
  FrameStyle frameStyle = FrameStyle::Single;
  ShadowStyle shadowStyle = ShadowStyle::Dark;
  int itemAttr = TextAttr(kBlack, kLightGrey);
  int disabledItemAttr = TextAttr(kDarkGrey, kLightGrey);
  int itemHotKeyAttr = TextAttr(kRed, kLightGrey);
  int itemHighlightAttr = TextAttr(kLightGrey, kBlack);
  int frameTitleAttr = TextAttr(kWhite, kLightGrey);
  TitlePlacement frameTitlePlacement = TitlePlacement::Centred;
  int lowestRow = 25;
  int rightmostCol = 80;
};
struct MenuChoice {
  int pulldown = 0; // 1-based in the order added
  int item = 0;     // 1-based in definition order
};

namespace kit {

struct State;

// The kit of one machine: what it draws on and all it remembers between its
// calls (the menu bar, the open dialog, pop-ups, buttons, the last key).
// Made at the program's start with its defaults: menu appearance, maximum
// field width 25, no pop-ups or buttons.
class Kit {
public:
  explicit Kit(platform::Machine& pc);
  ~Kit();
  Kit(Kit&&) noexcept;
  Kit& operator=(Kit&&) noexcept;

  platform::Machine& Machine() const;

  // Height and width include the frame.
  void WindowOpen(int row, int col, int height, int width, int attr, FrameStyle frame,
                  ShadowStyle shadow);

  // A pop-up is a window whose screen beneath comes back on close.
  void PopupOpen(int row, int col, int height, int width, int attr, FrameStyle frame,
                 ShadowStyle shadow);
  void PopupShow();
  void PopupTitle(TitlePlacement placement, std::string_view text, int attr);
  void PopupClose();

  // Writes characters only; the colours on screen stay.
  void PrintAt(int row, int col, std::string_view text);

  // A push button; a click on it counts as its key. Buttons belong to the
  // screen they were put on and vanish with it.
  void ButtonAdd(int row, int col, std::string_view caption, platform::KeyCode key);
  // Waits for a key or a click; the key's code, the clicked button's code, or
  // 0 for a click beside every button.
  int ButtonWait();

  // Column 0 centres the dialog (row 0 too); the position used, and later one
  // the user drags the title line to, is written back to row and col.
  void DialogOpen(int& row, int& col, int height, int width, std::string_view title);
  // Label and field positions count from the dialog's top left corner. The
  // field edits text in place until the dialog is closed; a numeric field
  // (type kNumericField) takes only what a number can be made of.
  void NumberField(int row, int col, std::string_view label, int fieldRow, int fieldCol, int type,
                   int length, std::string& text);
  void TextField(int row, int col, std::string_view label, int fieldRow, int fieldCol, int width,
                 std::string& text);
  // Upper bound of a field's shown width.
  void SetMaxFieldWidth(int width);
  // Lets the user edit the current field until a key moves on or ends the
  // step; returns the 1-based number of the field reached.
  int DialogStep();
  void DialogClose();

  // The key that ended the last interaction, and its character code (its scan
  // code where the character is 0).
  platform::KeyCode LastKey() const;
  int LastKeyAscii() const;

  void SetMenuAppearance(const MenuAppearance& appearance);
  // An empty bar with the title at its left end.
  void MenuBarInit(std::string_view title);
  // Appends a pull-down. Items: "{dh[]^First:^Second:-:^Third:}" — a header of
  // disabled item numbers after d (comma-separated), the highlighted item after
  // h and a frame title in [], then up to 16 items each ended by a colon; an
  // item "-" is a separator. A malformed list throws std::invalid_argument.
  // Takes both strings over: the caller's copies become empty.
  void MenuAdd(std::string& title, std::string& items);
  // The user works the bar until a choice (last key Enter, also by mouse) or
  // Esc on the bar (last key Esc).
  void MenuBarRun();
  MenuChoice Choice() const;

  State& state() { return *state_; }

private:
  std::unique_ptr<State> state_;
};

} // namespace kit
