// The kit itself, its windows, pop-ups and plain text output.
#include "screen/kit_state.h"
#include "screen/window.h"

#include <stdexcept>

namespace kit {

namespace {

// Fill, frame and shadow all get the same box, so the fill has to come first: it covers the border
// cells too and would wipe out a frame drawn before it.
void DrawWindow(platform::TextScreen& screen, const Box& box, int attr, FrameStyle frame,
                ShadowStyle shadow) {
  FillArea(screen, box.row, box.col, box.height, box.width, attr);
  DrawFrame(screen, box.row, box.col, box.height, box.width, attr, frame);
  DrawShadow(screen, box.row, box.col, box.height, box.width, shadow);
}

// The reference is to the stored element itself, so it must not be used once PopupClose has
// removed that pop-up. The operation name goes into the exception text to show which call came
// without a PopupOpen.
Popup& TopPopup(State& state, const char* operation) {
  if (state.popups.empty()) {
    throw std::logic_error(std::string(operation) + " without an open pop-up");
  }
  return state.popups.back();
}

} // namespace

Kit::Kit(platform::Machine& pc) : state_(std::make_unique<State>(pc)) {}
Kit::~Kit() = default;
Kit::Kit(Kit&&) noexcept = default;
Kit& Kit::operator=(Kit&&) noexcept = default;

platform::Machine& Kit::Machine() const {
  return *state_->pc;
}

void Kit::WindowOpen(int row, int col, int height, int width, int attr, FrameStyle frame,
                     ShadowStyle shadow) {
  DrawWindow(state_->Screen(), {row, col, height, width}, attr, frame, shadow);
}

// Draws nothing: it stores the look together with the screen as it stands now, which PopupClose
// puts back. PopupShow does the drawing.
void Kit::PopupOpen(int row, int col, int height, int width, int attr, FrameStyle frame,
                    ShadowStyle shadow) {
  state_->popups.push_back({{row, col, height, width}, attr, frame, shadow, state_->Screen()});
}

void Kit::PopupShow() {
  const Popup& popup = TopPopup(*state_, "PopupShow");
  DrawWindow(state_->Screen(), popup.box, popup.attr, popup.frame, popup.shadow);
}

// The title is written into the box's top row, where the frame runs, so it must follow PopupShow,
// which would draw over it.
void Kit::PopupTitle(TitlePlacement placement, std::string_view text, int attr) {
  const Popup& popup = TopPopup(*state_, "PopupTitle");
  const int length = static_cast<int>(text.size());
  const int col = TitleColumn(placement, popup.box.col, popup.box.width, length);
  WriteText(state_->Screen(), popup.box.row, col, text, attr);
}

// Puts back the whole screen, not just the box, so text written anywhere since PopupOpen
// disappears too. The restore must precede pop_back, which destroys the saved screen.
void Kit::PopupClose() {
  state_->Screen() = TopPopup(*state_, "PopupClose").beneath;
  state_->popups.pop_back();
}

void Kit::PrintAt(int row, int col, std::string_view text) {
  auto& screen = state_->Screen();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without the cast, codes above 127 would turn negative where char is signed.
    screen.PutChar(row, col + static_cast<int>(i), static_cast<unsigned char>(text[i]));
  }
}

platform::KeyCode Kit::LastKey() const {
  return state_->lastKey;
}

// Keys without a character code are reported by their scan code, and the number alone does not
// tell which of the two it is.
int Kit::LastKeyAscii() const {
  const platform::KeyCode key = state_->lastKey;
  return platform::CharCode(key) != 0 ? platform::CharCode(key) : platform::ScanCode(key);
}

} // namespace kit
