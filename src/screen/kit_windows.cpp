// Windows, pop-ups and plain text output of the kit.
#include "platform/machine.h"
#include "screen/kit_memory.h"
#include "screen/window.h"

#include <stdexcept>

namespace kit {

namespace {

void DrawWindow(const Box& box, int attr, FrameStyle frame, ShadowStyle shadow) {
  FillArea(box.row, box.col, box.height, box.width, attr);
  DrawFrame(box.row, box.col, box.height, box.width, attr, frame);
  DrawShadow(box.row, box.col, box.height, box.width, shadow);
}

Popup& TopPopup(const char* operation) {
  if (kit::memory().popups.empty()) {
    throw std::logic_error(std::string(operation) + " without an open pop-up");
  }
  return kit::memory().popups.back();
}

} // namespace

} // namespace kit

void KitInit() {
  kit::memory() = kit::Memory{};
}

void KitWindowOpen(int row, int col, int height, int width, int attr, FrameStyle frame,
                   ShadowStyle shadow) {
  kit::DrawWindow({row, col, height, width}, attr, frame, shadow);
}

void KitPopupOpen(int row, int col, int height, int width, int attr, FrameStyle frame,
                  ShadowStyle shadow) {
  kit::memory().popups.push_back(
      {{row, col, height, width}, attr, frame, shadow, platform::machine().Text()});
}

void KitPopupShow() {
  const kit::Popup& popup = kit::TopPopup("KitPopupShow");
  kit::DrawWindow(popup.box, popup.attr, popup.frame, popup.shadow);
}

void KitPopupTitle(TitlePlacement placement, std::string_view text, int attr) {
  const kit::Popup& popup = kit::TopPopup("KitPopupTitle");
  const int length = static_cast<int>(text.size());
  const int col = kit::TitleColumn(placement, popup.box.col, popup.box.width, length);
  kit::WriteText(popup.box.row, col, text, attr);
}

void KitPopupClose() {
  platform::machine().Text() = kit::TopPopup("KitPopupClose").beneath;
  kit::memory().popups.pop_back();
}

void KitPrintAt(int row, int col, std::string_view text) {
  auto& screen = platform::machine().Text();
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.PutChar(row, col + static_cast<int>(i), static_cast<unsigned char>(text[i]));
  }
}

platform::KeyCode KitLastKey() {
  return kit::memory().lastKey;
}

int KitLastKeyAscii() {
  const platform::KeyCode key = kit::memory().lastKey;
  return platform::CharCode(key) != 0 ? platform::CharCode(key) : platform::ScanCode(key);
}
