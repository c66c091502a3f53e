#include "screen/screen_routines.h"

#include "platform/codepage.h"
#include "platform/font.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/window.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::kGlyphHeight;
using platform::kGlyphWidth;
constexpr int kColumns = 80;

// The keys that leave a task's input dialog, as RunInputDialog takes them
// and its legend shows them.
const platform::CommandKey kDialogEnds[] = {
    {platform::key::kPgDn, "Bild" + std::string(kit::kArrowDown),
     std::string("Eingabe fertig: rechnen"_cp)},
    {platform::key::kEsc, "Esc", std::string("Eingabe fertig: rechnen"_cp)},
};

// An input dialog of a task: its fields, then the keys that end it.
std::vector<platform::CommandKey> TaskDialogKeys() {
  std::vector<platform::CommandKey> keys = kit::FieldMoveKeys();
  keys.insert(keys.end(), std::begin(kDialogEnds), std::end(kDialogEnds));
  const std::vector<platform::CommandKey> editing = kit::FieldKeys();
  keys.insert(keys.end(), editing.begin(), editing.end());
  return keys;
}

bool EndsDialog(platform::KeyCode key) {
  return std::any_of(std::begin(kDialogEnds), std::end(kDialogEnds),
                     [key](const platform::CommandKey& end) { return end.key == key; });
}

} // namespace

std::string KeyText(platform::KeyCode key) {
  const auto ch = platform::CharCode(key);
  if (ch != 0) {
    return std::string(1, static_cast<char>(ch));
  }
  return std::string(1, '\0') + static_cast<char>(platform::ScanCode(key));
}

void SetScreen(platform::Machine& pc, platform::ScreenMode mode, int foreground, int background) {
  pc.SetMode(mode, foreground, background);
}

void DrawShadowFrame(platform::Machine& pc, int x, int y, int width, int height) {
  auto& g = pc.Graphics();
  g.Rectangle(x, y, x + width, y + height, kWhite);
  g.FillRectangle(x + 5, y + height + 1, x + width + 5, y + height + 5, kDarkGrey);
  g.FillRectangle(x + width + 1, y + 5, x + width + 5, y + height, kDarkGrey);
}

void ShowTitle(platform::Machine& pc, std::string_view title) {
  auto& g = pc.Graphics();
  const int length = static_cast<int>(title.size());
  // A title wider than the screen (long typed numbers) starts in column 1
  // and wraps, rather than losing its beginning off the left edge.
  const int col = std::max(1, static_cast<int>(std::floor((kColumns - length) / 2.0 + 0.5)));
  pc.Locate(2, col);
  pc.Print(title);
  pc.NewLine();
  const int x = kGlyphWidth * (col - 1) - 6;
  const int y = 12;
  const int w = kGlyphWidth * length + 10;
  const int h = 23;
  g.Rectangle(x, y, x + w, y + h, kWhite);
  g.FillRectangle(x + 5, y + h + 1, x + w + 5, y + h + 5, kDarkGrey);
  g.FillRectangle(x + w + 1, y + 5, x + w + 5, y + h + 5, kDarkGrey);
}

std::string ContinuePrompt(platform::Machine& pc, int row, int col) {
  auto& g = pc.Graphics();
  // The cell's top left pixel.
  const int x = kGlyphWidth * col;
  const int y = kGlyphHeight * row;
  g.Rectangle(x - 9, y - 18, x + 192, y + 2, kWhite);
  g.FillRectangle(x - 4, y + 3, x + 197, y + 7, kDarkGrey);
  g.FillRectangle(x + 193, y - 13, x + 197, y + 2, kDarkGrey);
  pc.Locate(row, col);
  pc.Print(">Weiter nach Tastendruck<"_cp);
  pc.NewLine();
  return WaitKey(pc);
}

std::string WaitKey(platform::Machine& pc) {
  return KeyText(pc.WaitKey());
}

void RunInputDialog(kit::Kit& kit) {
  const kit::ShownKeys shown(kit.Machine(), TaskDialogKeys());
  // Enter, Tab and the arrows only move between the fields.
  while (!EndsDialog(kit.KitDialogStep().key)) {
  }
  kit.KitDialogClose();
}
