// Push buttons and the wait for a key or a click.
#include "platform/box_chars.h"
#include "screen/colours.h"
#include "screen/kit/draw.h"
#include "screen/kit/kit.h"
#include "screen/kit/shown_keys.h"
#include "screen/kit/state.h"

namespace kit {

namespace {

constexpr int kButtonAttr = TextAttr(kBlack, kLightGrey);
constexpr int kButtonHotKeyAttr = TextAttr(kRed, kLightGrey);
using platform::box::kLowerHalfBlock;
using platform::box::kUpperHalfBlock;

// Buttons belong to one screen generation. When the number has changed, the old list is dropped on
// the next access, so buttons of a cleared screen can neither be clicked nor listed.
std::vector<Button>& ButtonsOfThisScreen(State& state) {
  const int generation = state.pc->ScreenGeneration();
  if (state.buttonsGeneration != generation) {
    state.buttons.clear();
    state.buttonsGeneration = generation;
  }
  return state.buttons;
}

// A half-block shadow in black on whatever colour lies beneath.
void ShadowCell(platform::TextScreen& screen, int row, int col, unsigned char ch) {
  // A button at the screen's edge simply loses the part of its shadow that falls outside.
  if (!platform::TextScreen::Contains(row, col)) {
    return;
  }
  // The high four bits are the background; leaving the low four at zero makes the foreground
  // black. An attribute of 0x1F becomes 0x10.
  const std::uint8_t background = screen.At(row, col).attr & 0xF0;
  screen.Put(row, col, {ch, background});
}

// The screen's buttons as its keys: each button's key with its caption; any
// key where there is no button.
std::vector<platform::CommandKey> ButtonKeys(State& state) {
  std::vector<platform::CommandKey> keys;
  for (const auto& button : ButtonsOfThisScreen(state)) {
    const std::string_view caption = button.caption;
    // Trailing blanks that pad a caption are cut off. A caption of blanks only gives npos and so
    // an empty text.
    const auto end = caption.find_last_not_of(' ');
    keys.push_back({button.key, std::string(1, static_cast<char>(platform::CharCode(button.key))),
                    std::string(caption.substr(0, end == std::string_view::npos ? 0 : end + 1))});
  }
  return keys.empty() ? AnyKeyGoesOn() : keys;
}

const Button* ButtonAt(State& state, int row, int col) {
  for (const auto& button : ButtonsOfThisScreen(state)) {
    if (button.area.Contains(row, col)) {
      return &button;
    }
  }
  return nullptr;
}

} // namespace

// The caption may mark its hot key with '^'. "^Ja" is stored as "Ja" and drawn as " Ja " in four
// cells, all of which can be clicked; the shadow is not part of the area.
void Kit::KitButtonAdd(Cell at, std::string_view caption, platform::KeyCode key) {
  State& state = *state_;
  auto& screen = state.Screen();
  const HotKeyText text = ParseHotKey(caption);
  const int width = static_cast<int>(text.text.size()) + 2;
  const auto [row, col] = at;
  ButtonsOfThisScreen(state).push_back({Rect::Row(row, col, width), key, text.text});
  WriteText(screen, at, " " + text.text + " ", kButtonAttr);
  if (text.hotIndex >= 0) {
    // The extra column skips the blank written before the caption.
    screen.PutAttr(row, col + 1 + text.hotIndex, kButtonHotKeyAttr);
  }
  ShadowCell(screen, row, col + width, kLowerHalfBlock);
  // The lower shadow is shifted one column to the right: a button in columns 10 to 13 has it in
  // columns 11 to 14.
  for (int c = col + 1; c <= col + width; ++c) {
    ShadowCell(screen, row + 1, c, kUpperHalfBlock);
  }
}

// Returns the key typed, whether or not a button has it, or the key of the button clicked. A click
// that does not begin and end on the same button returns 0.
platform::KeyCode Kit::KitButtonWait() {
  using Kind = platform::InputEvent::Kind;
  State& state = *state_;
  const ShownKeys shown(*state.pc, ButtonKeys(state));
  const Button* pressed = nullptr;
  bool anyPress = false;
  for (;;) {
    const platform::InputEvent event = state.pc->WaitEvent();
    switch (event.kind) {
    case Kind::Key:
      return event.key;
    case Kind::MousePress:
      anyPress = true;
      pressed = ButtonAt(state, event.row, event.col);
      break;
    case Kind::MouseRelease:
      // A release whose press came before this wait is ignored, so a click that led to this screen
      // does not end it at once.
      if (anyPress) {
        // A button counts only when pressed and released on it.
        const Button* released = ButtonAt(state, event.row, event.col);
        return released != nullptr && released == pressed ? released->key : 0;
      }
      break;
    case Kind::MouseMove:
      break;
    }
  }
}

} // namespace kit
