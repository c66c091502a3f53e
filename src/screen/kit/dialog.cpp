// Input dialogs: a framed window with labelled fields, edited in place.
#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/kit/dialog_parts.h"
#include "screen/kit/draw.h"
#include "screen/kit/kit.h"
#include "screen/kit/state.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kit {

namespace {

namespace k = platform::key;

constexpr int kDialogAttr = TextAttr(kBlack, kLightGrey);
constexpr int kDialogTitleAttr = TextAttr(kWhite, kLightGrey);
constexpr int kFieldAttr = TextAttr(kBlack, kCyan);
constexpr int kCurrentFieldAttr = TextAttr(kWhite, kBlue);

// The keys that end a step by moving to another field; the legend shows
// one of each direction for all of them.
struct FieldMove {
  platform::KeyCode key;
  int step; // +1 the next field, -1 the one before, both round
  std::string_view caption = {};
  std::string_view help = {};
};

// Rows without a caption move just the same but stay out of the legend that FieldMoveKeys builds.
const FieldMove kFieldMoves[] = {
    {k::kTab, +1, "Tab", "zum nächsten Feld (auch Enter und Pfeil ab)"_cp},
    {k::kEnter, +1},
    {k::kDown, +1},
    {k::kBackTab, -1, "Shift+Tab", "zum vorigen Feld (auch Pfeil auf)"_cp},
    {k::kUp, -1},
};

// A dialog left open when its screen was cleared (by the error screen) is gone.
std::optional<Dialog>& OpenDialog(State& state) {
  // A changed generation means the saved background belongs to a screen that is gone, so the
  // dialog is dropped without restoring it.
  if (state.dialog && state.dialog->generation != state.pc->ScreenGeneration()) {
    state.dialog.reset();
  }
  return state.dialog;
}

// Goes through OpenDialog, so a dialog whose screen was cleared counts as none and throws too.
Dialog& TheDialog(State& state, const char* operation) {
  auto& dialog = OpenDialog(state);
  if (!dialog) {
    throw std::logic_error(std::string(operation) + " without an open dialog");
  }
  return *dialog;
}

// The first shown character, so that the cursor stays inside the field.
int ScrollOf(const Field& field) {
  // With 8 cells shown, a cursor at 7 gives 0; at 8 it gives 1, which puts the cursor in the last
  // cell.
  return std::max(0, field.editor.Cursor() - field.shownWidth + 1);
}

void DrawField(platform::TextScreen& screen, const Dialog& dialog, std::size_t index) {
  const Field& field = dialog.fields[index];
  const bool current = index == dialog.current;
  // Fields other than the current one show their text from its start.
  const int scroll = current ? ScrollOf(field) : 0;
  const std::string& text = field.editor.Text();
  const auto [row, col] = dialog.OnScreen(field.at);
  for (int i = 0; i < field.shownWidth; ++i) {
    const std::size_t at = static_cast<std::size_t>(scroll + i);
    // Blanks fill the rest of the field, which also wipes characters just deleted.
    const unsigned char ch = at < text.size() ? static_cast<unsigned char>(text[at]) : ' ';
    screen.Put(row, col + i,
               {ch, static_cast<std::uint8_t>(current ? kCurrentFieldAttr : kFieldAttr)});
  }
  if (current) {
    screen.ShowCursor({row, col + field.editor.Cursor() - scroll});
  }
}

void AddField(State& state, const FieldSpec& field, bool numeric, std::string& text) {
  Dialog& dialog = TheDialog(state, "adding a field");
  WriteText(state.Screen(), dialog.OnScreen(field.labelAt), field.label, kDialogAttr);
  // Only the visible part is capped; the editor still gets the full length. A length of 40 under a
  // cap of 30 shows 30 cells and scrolls.
  const int shown = std::min(field.length, state.maxFieldWidth);
  dialog.fields.push_back({field.at, shown, FieldEditor(text, field.length, numeric)});
  DrawFields(state.Screen(), dialog);
}

// The field a key moves to from current, of count fields.
std::size_t FieldAfter(platform::KeyCode key, std::size_t current, std::size_t count) {
  for (const FieldMove& move : kFieldMoves) {
    if (move.key == key) {
      // The index is unsigned, so count is added before 1 is taken off: from field 0 of 3, back
      // gives (0 + 3 - 1) % 3 = 2. The count must not be 0; KitDialogStep returns early for a
      // dialog without fields.
      return move.step > 0 ? (current + 1) % count : (current + count - 1) % count;
    }
  }
  // A key that is no move, such as Esc, ends the step with the same field current.
  return current;
}

} // namespace

void DrawFields(platform::TextScreen& screen, const Dialog& dialog) {
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    DrawField(screen, dialog, i);
  }
}

std::vector<platform::CommandKey> FieldMoveKeys() {
  std::vector<platform::CommandKey> keys;
  for (const FieldMove& move : kFieldMoves) {
    if (!move.caption.empty()) {
      keys.push_back({move.key, std::string(move.caption), std::string(move.help)});
    }
  }
  return keys;
}

void Kit::SetMaxFieldWidth(int width) {
  // Read when a field is added, so fields already on a dialog keep their width.
  state_->maxFieldWidth = width;
}

void Kit::KitDialogOpen(int& top, int& left, Size size, std::string_view title) {
  State& state = *state_;
  auto& screen = state.Screen();
  // One dialog at a time, as the state has a single place for it; a stale one is cleared by this
  // check and does not throw.
  if (OpenDialog(state)) {
    throw std::logic_error("KitDialogOpen while a dialog is open");
  }
  // The centred place is written into the caller's variable, so it is no longer 0 at the next
  // opening. A width of 68 on 80 columns gives (80 - 68) / 2 + 1 = 7.
  if (left == 0) {
    left = (platform::TextScreen::kColumns - size.width) / 2 + 1;
  }
  if (top == 0) {
    top = (platform::TextScreen::kRows - size.height) / 2 + 1;
  }
  Dialog& dialog = state.dialog.emplace();
  dialog.generation = state.pc->ScreenGeneration();
  // MoveDialog writes through these pointers, so both variables must outlive the open dialog.
  dialog.topVariable = &top;
  dialog.leftVariable = &left;
  dialog.area = Rect::At({top, left}, size);
  // Must be copied before the window is drawn: moving and closing both rebuild the screen from it.
  dialog.beneath = screen;
  DrawWindow(screen, dialog.area, {kDialogAttr, FrameStyle::Double, ShadowStyle::Dark});
  const std::string shownTitle = " " + std::string(title) + " ";
  const int titleCol =
      TitleColumn(TitlePlacement::Centred, dialog.area, static_cast<int>(shownTitle.size()));
  WriteText(screen, {top, titleCol}, shownTitle, kDialogTitleAttr);
}

void Kit::KitNumberField(const FieldSpec& field, std::string& text) {
  AddField(*state_, field, true, text);
}

void Kit::KitTextField(const FieldSpec& field, std::string& text) {
  AddField(*state_, field, false, text);
}

// One step lasts until a key the field editor does not take; typing and mouse presses are handled
// inside the loop.
StepResult Kit::KitDialogStep() {
  using Kind = platform::InputEvent::Kind;
  State& state = *state_;
  Dialog& dialog = TheDialog(state, "KitDialogStep");
  // Without fields there is nothing to edit, so the next key ends the step, with 0 as the field
  // number.
  if (dialog.fields.empty()) {
    return {0, state.pc->WaitKey()};
  }
  for (;;) {
    DrawFields(state.Screen(), dialog);
    const platform::InputEvent event = state.pc->WaitEvent();
    if (event.kind == Kind::MousePress) {
      HandleDialogPress(state, dialog, {event.row, event.col});
      continue;
    }
    // Mouse events other than a press are ignored here, and Apply is reached only for a key event.
    if (event.kind != Kind::Key || dialog.fields[dialog.current].editor.Apply(event.key)) {
      continue;
    }
    dialog.current = FieldAfter(event.key, dialog.current, dialog.fields.size());
    DrawFields(state.Screen(), dialog);
    // The number counts from 1 and names the field moved to, not the one left.
    return {static_cast<int>(dialog.current) + 1, event.key};
  }
}

void Kit::KitDialogClose() {
  State& state = *state_;
  Dialog& dialog = TheDialog(state, "KitDialogClose");
  // Brings back the whole screen as it was at opening, so anything written since then goes too,
  // even outside the dialog.
  state.Screen() = dialog.beneath;
  state.Screen().HideCursor();
  // Comes last because dialog refers into this state. The entries survive, being edited in the
  // caller's strings.
  state.dialog.reset();
}

} // namespace kit
