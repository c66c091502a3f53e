// Push buttons and the wait for a key or a click.
#include "platform/box_chars.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/kit_memory.h"
#include "screen/screen_keys.h"
#include "screen/window.h"

namespace {

constexpr int kButtonAttr = TextAttr(kBlack, kLightGrey);
constexpr int kButtonHotKeyAttr = TextAttr(kRed, kLightGrey);
using platform::box::kLowerHalfBlock;
using platform::box::kUpperHalfBlock;

// A button list belongs to one screen generation. When the machine's generation has moved on, the
// old buttons are dropped and the list is stamped anew, so keys and clicks cannot reach buttons of
// a cleared screen. Go through this function rather than through kitMemory.buttons.
std::vector<kit::Button>& ButtonsOfThisScreen() {
  auto& kitMemory = kit::memory();
  const int generation = platform::machine().ScreenGeneration();
  if (kitMemory.buttonsGeneration != generation) {
    kitMemory.buttons.clear();
    kitMemory.buttonsGeneration = generation;
  }
  return kitMemory.buttons;
}

// A half-block shadow in black on whatever colour lies beneath.
void ShadowCell(int row, int col, unsigned char ch) {
  auto& screen = platform::machine().Text();
  if (!platform::TextScreen::Contains(row, col)) {
    return;
  }
  // The high four bits are the background colour and the low four become 0, black: 0x1F turns into
  // 0x10.
  const std::uint8_t background = screen.At(row, col).attr & 0xF0;
  screen.Put(row, col, {ch, background});
}

// The screen's buttons as its keys: each button's key with its caption; any
// key where there is no button.
std::vector<platform::CommandKey> ButtonKeys() {
  std::vector<platform::CommandKey> keys;
  for (const auto& button : ButtonsOfThisScreen()) {
    const std::string_view caption = button.caption;
    // Trailing blanks are cut from the help text; a caption of blanks gives npos and so an empty
    // text.
    const auto end = caption.find_last_not_of(' ');
    keys.push_back({button.key, std::string(1, static_cast<char>(platform::CharCode(button.key))),
                    std::string(caption.substr(0, end == std::string_view::npos ? 0 : end + 1))});
  }
  return keys.empty() ? AnyKeyGoesOn() : keys;
}

// The pointer leads into the button list and holds only until that list changes. Where buttons
// overlap, the one added first wins.
const kit::Button* ButtonAt(int row, int col) {
  for (const auto& button : ButtonsOfThisScreen()) {
    if (button.box.Contains(row, col)) {
      return &button;
    }
  }
  return nullptr;
}

} // namespace

void KitButtonAdd(int row, int col, std::string_view caption, platform::KeyCode key) {
  const kit::HotKeyText text = kit::ParseHotKey(caption);
  // One blank on each side. "^OK" gives "OK" and width 4: at column 10 it fills 10 to 13, its
  // right shadow is in 14 and the lower shadow runs from 11 to 14.
  const int width = static_cast<int>(text.text.size()) + 2;
  ButtonsOfThisScreen().push_back({{row, col, 1, width}, key, text.text});
  kit::WriteText(row, col, " " + text.text + " ", kButtonAttr);
  if (text.hotIndex >= 0) {
    platform::machine().Text().PutAttr(row, col + 1 + text.hotIndex, kButtonHotKeyAttr);
  }
  ShadowCell(row, col + width, kLowerHalfBlock);
  for (int c = col + 1; c <= col + width; ++c) {
    ShadowCell(row + 1, c, kUpperHalfBlock);
  }
}

int KitButtonWait() {
  using Kind = platform::InputEvent::Kind;
  const ShownKeys shown(platform::machine(), ButtonKeys());
  const kit::Button* pressed = nullptr;
  bool anyPress = false;
  for (;;) {
    const platform::InputEvent event = platform::machine().WaitEvent();
    switch (event.kind) {
    case Kind::Key:
      kit::memory().lastKey = event.key;
      return event.key;
    case Kind::MousePress:
      // A release without a press during this wait belongs to an earlier click and is passed over.
      anyPress = true;
      pressed = ButtonAt(event.row, event.col);
      break;
    case Kind::MouseRelease:
      if (anyPress) {
        // A button counts only when pressed and released on it.
        const kit::Button* released = ButtonAt(event.row, event.col);
        // Both pointers come from the same list, so comparing them compares the buttons. A click
        // that starts or ends beside a button returns 0.
        const platform::KeyCode code =
            released != nullptr && released == pressed ? released->key : 0;
        kit::memory().lastKey = code;
        return code;
      }
      break;
    case Kind::MouseMove:
      break;
    }
  }
}
