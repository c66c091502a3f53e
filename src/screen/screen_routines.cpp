#include "screen/screen_routines.h"

#include "platform/codepage.h"
#include "platform/font.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/screen_keys.h"
#include "screen/window.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::kGlyphHeight;
using platform::kGlyphWidth;
constexpr int kColumns = 80;

std::string KeyText(KeyCode key) {
  const auto ch = platform::CharCode(key);
  if (ch != 0) {
    return std::string(1, static_cast<char>(ch));
  }
  return std::string(1, '\0') + static_cast<char>(platform::ScanCode(key));
}

} // namespace

platform::GraphicsScreen& Graphics() {
  return platform::machine().Graphics();
}

void SetScreen(platform::ScreenMode mode, int foreground, int background) {
  platform::machine().SetMode(mode, foreground, background);
}

void DrawShadowFrame(int x, int y, int width, int height) {
  Graphics().Rectangle(x, y, x + width, y + height, kWhite);
  Graphics().FillRectangle(x + 5, y + height + 1, x + width + 5, y + height + 5, kDarkGrey);
  Graphics().FillRectangle(x + width + 1, y + 5, x + width + 5, y + height, kDarkGrey);
}

void ShowTitle(std::string_view title) {
  const int length = static_cast<int>(title.size());
  // A title wider than the screen (long typed numbers) starts in column 1
  // and wraps, rather than losing its beginning off the left edge.
  const int col = std::max(1, static_cast<int>(std::floor((kColumns - length) / 2.0 + 0.5)));
  auto& pc = platform::machine();
  pc.Locate(2, col);
  pc.Print(title);
  pc.NewLine();
  const int x = kGlyphWidth * (col - 1) - 6;
  const int y = 12;
  const int w = kGlyphWidth * length + 10;
  const int h = 23;
  Graphics().Rectangle(x, y, x + w, y + h, kWhite);
  Graphics().FillRectangle(x + 5, y + h + 1, x + w + 5, y + h + 5, kDarkGrey);
  Graphics().FillRectangle(x + w + 1, y + 5, x + w + 5, y + h + 5, kDarkGrey);
}

std::string ContinuePrompt(int row, int col) {
  // The cell's top left pixel.
  const int x = kGlyphWidth * col;
  const int y = kGlyphHeight * row;
  Graphics().Rectangle(x - 9, y - 18, x + 192, y + 2, kWhite);
  Graphics().FillRectangle(x - 4, y + 3, x + 197, y + 7, kDarkGrey);
  Graphics().FillRectangle(x + 193, y - 13, x + 197, y + 2, kDarkGrey);
  auto& pc = platform::machine();
  pc.Locate(row, col);
  pc.Print(">Weiter nach Tastendruck<"_cp);
  pc.NewLine();
  return WaitKey();
}

std::string WaitKey() {
  return KeyText(platform::machine().WaitKey());
}

void RunInputDialog() {
  const ShownKeys shown(platform::machine(), TaskDialogKeys());
  for (;;) {
    KitDialogStep();
    const KeyCode key = KitLastKey();
    if (key == platform::key::kEsc || key == platform::key::kPgDn) {
      break;
    }
  }
  KitDialogClose();
}
