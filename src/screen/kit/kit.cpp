// The kit itself, its windows, pop-ups and plain text output.
#include "screen/kit/kit.h"

#include "screen/kit/draw.h"
#include "screen/kit/state.h"

#include <stdexcept>

namespace kit {

namespace {

// The reference points into the pop-up vector, so it is good only until the next push or pop.
// operation names the calling method in the error.
Popup& TopPopup(State& state, const char* operation) {
  if (state.popups.empty()) {
    throw std::logic_error(std::string(operation) + " without an open pop-up");
  }
  return state.popups.back();
}

} // namespace

Kit::Kit(platform::Machine& pc) : state_(std::make_unique<State>(pc)) {}
// Defaulted here rather than in the header, because destroying the unique_ptr needs the complete
// State.
Kit::~Kit() = default;
Kit::Kit(Kit&&) noexcept = default;
Kit& Kit::operator=(Kit&&) noexcept = default;

platform::Machine& Kit::Machine() const {
  return *state_->pc;
}

void Kit::KitWindowOpen(Rect area, WindowLook look) {
  DrawWindow(state_->Screen(), area, look);
}

void Kit::KitPopupOpen(Rect area, WindowLook look) {
  // The screen is kept at opening, before KitPopupShow draws, so whatever is printed between the
  // two also disappears on close.
  state_->popups.push_back({area, look, state_->Screen()});
}

void Kit::KitPopupShow() {
  const Popup& popup = TopPopup(*state_, "KitPopupShow");
  DrawWindow(state_->Screen(), popup.area, popup.look);
}

void Kit::KitPopupTitle(TitlePlacement placement, std::string_view text, int attr) {
  const Popup& popup = TopPopup(*state_, "KitPopupTitle");
  const int col = TitleColumn(placement, popup.area, static_cast<int>(text.size()));
  WriteText(state_->Screen(), {popup.area.top, col}, text, attr);
}

void Kit::KitPopupClose() {
  // The restore has to precede pop_back, which destroys the saved screen. Pop-ups close in reverse
  // order of opening.
  state_->Screen() = TopPopup(*state_, "KitPopupClose").beneath;
  state_->popups.pop_back();
}

void Kit::KitPrintAt(Cell at, std::string_view text) {
  auto& screen = state_->Screen();
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.PutChar(at.row, at.col + static_cast<int>(i), static_cast<unsigned char>(text[i]));
  }
}

} // namespace kit
