/*
 * Turns the machine's state into UTF-8 text and pairs it with a rendered PNG under the same base
 * name. The text is built in memory first, then written, and the picture follows only if the text
 * file went well.
 */
#include "platform/headless/snapshot.h"

#include "platform/codepage.h"
#include "platform/file_names.h"
#include "platform/headless/png_file.h"
#include "platform/picture.h"
#include "platform/screen_text.h"

#include <cstdio>
#include <fstream>

namespace platform {

std::string SnapshotText(const Machine& machine) {
  const bool text = machine.Mode() == ScreenMode::Text;
  std::string out = text ? "mode 0\n" : "mode 12\n";
  out += "beeps " + std::to_string(machine.BeepCount()) + "\n--- text\n";
  for (const std::string& row : ScreenRows(machine)) {
    out += ToUtf8(row) + "\n";
  }
  if (text) {
    out += "--- attributes\n";
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      for (int col = 1; col <= TextScreen::kColumns; ++col) {
        // Two digits and the closing NUL: attribute 0x1F gives "1F".
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", machine.Text().At(row, col).attr);
        out += hex;
      }
      out += "\n";
    }
  }
  return out;
}

bool WriteSnapshot(const Machine& machine, const std::string& dir, const std::string& name) {
  const std::string base = dir + "/" + name;
  // Binary mode keeps "\n" from becoming "\r\n" on Windows, so snapshots have the same bytes on
  // each system.
  std::ofstream txt(PathOfUtf8(base + ".txt"), std::ios::binary);
  txt << SnapshotText(machine);
  // Closing flushes, so a write error that shows only now still counts in good().
  txt.close();
  return txt.good() && WritePng(base + ".png", RenderPicture(machine));
}

} // namespace platform
