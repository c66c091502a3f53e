/*
 * Draws the summary before the copy and waits for the user's decision. Window places and texts
 * come from constant tables, and the chosen directory is set into the lines that have a second
 * piece. The answer is only returned; no file or directory is touched here.
 */
#include "install/summary_screen.h"

#include "platform/codepage.h"
#include "platform/machine.h"
#include "screen/colours.h"
#include "screen/window.h"

#include <array>
#include <string_view>

namespace {

struct WindowText {
  int row;
  std::string_view before; // targetDir goes between the two pieces when after is set
  std::string_view after;
};

// The rows in kTexts are screen rows and must fit these windows: rows 3 to 9 lie in the first,
// which spans 2 to 11, and rows 15 to 20 in the second, which spans 14 to 21.
constexpr std::array<kit::Rect, 2> kWindows = {{
    {.top = 2, .left = 2, .height = 10, .width = 76},
    {.top = 14, .left = 2, .height = 8, .width = 76},
}};
constexpr int kWhiteOnGreen = TextAttr(kWhite, kGreen);

constexpr int kTextCol = 4;
// Keep the count in step with the entries: a larger one would add empty entries with row 0.
constexpr std::array<WindowText, 9> kTexts = {{
    {3, "O.K. Eingabe abgeschlossen !", ""},
    {5, "Nach dem Anklicken des linken Mausbuttons wird auf der Festplatte das", ""},
    {6, "Verzeichnis ", " angelegt."},
    {7, "In dieses Verzeichnis werden danach u.a.folgende Dateien kopiert :", ""},
    {9, "PX10.EXE     - ausführendes Programm"_cp, ""},
    {15, "Nach der Installation kannst Du das Programm folgendermaßen  starten :"_cp, ""},
    {17, "                1  In das Verzeichnis ", " wechseln !"},
    {18, "                2. >px10< und >ENTER< eintippen !", ""},
    {20, "Viel Spaß und gute Lernerfolge wünscht Dir der Programmautor !"_cp, ""},
}};

constexpr int kButtonRow = 24;
constexpr platform::KeyCode kInstallKey = platform::KeyOfChar('i');
constexpr platform::KeyCode kCancelKey = platform::KeyOfChar('a');

std::string TextOf(const WindowText& text, const std::string& targetDir) {
  // An empty second piece means the line has no path. Otherwise "Verzeichnis " and " angelegt."
  // enclose it, giving "Verzeichnis c:\parabolx angelegt."
  if (text.after.empty()) {
    return std::string(text.before);
  }
  return std::string(text.before) + targetDir + std::string(text.after);
}

} // namespace

bool ConfirmInstall(kit::Kit& kit, const std::string& targetDir) {
  platform::Machine& pc = kit.Machine();
  pc.ClearScreen();
  pc.SetColours(kBlue, kCyan);
  // The windows come before the texts, which would otherwise be painted over.
  for (const kit::Rect& window : kWindows) {
    kit.KitWindowOpen(window, {kWhiteOnGreen, kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  }
  for (const WindowText& text : kTexts) {
    kit.KitPrintAt({text.row, kTextCol}, TextOf(text, targetDir));
  }
  // Both labels are padded to 13 characters, which keeps them equally long.
  kit.KitButtonAdd({kButtonRow, 10}, "Installieren ", kInstallKey);
  kit.KitButtonAdd({kButtonRow, 30}, "Abbrechen    ", kCancelKey);
  for (;;) {
    const platform::KeyCode code = kit.KitButtonWait();
    // Any other code is ignored and the wait starts again.
    if (code == kInstallKey || code == kCancelKey) {
      return code == kInstallKey;
    }
  }
}
