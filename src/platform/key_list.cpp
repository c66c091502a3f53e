/*
 * Folds a screen's command keys into rows for the key list and supplies the fixed rows for full
 * screen and picture.
 */
#include "platform/key_list.h"

#include "platform/codepage.h"

namespace platform {

KeyList KeyListOf(std::span<const CommandKey> screenKeys, std::span<const KeyListRow> ownKeys) {
  KeyList list;
  for (const CommandKey& key : screenKeys) {
    // "m" with a help text, then "Esc" without one, gives the single row "m, Esc". A key without
    // help that comes first has no row to join and is left out.
    if (key.help.empty() && !list.screen.empty()) {
      list.screen.back().keys += ", " + key.label;
    } else if (!key.help.empty()) {
      list.screen.push_back({key.label, key.help});
    }
  }
  list.own.assign(ownKeys.begin(), ownKeys.end());
  return list;
}

KeyListRow FullScreenKey() {
  return {"Alt+Enter", std::string("zwischen Fenster und Vollbild umschalten"_cp)};
}

namespace {
// Shared by both picture keys, so that window and page describe them alike.
constexpr std::string_view kPictureHelp = "das Bild des Bildschirms als PNG-Datei speichern";
}

KeyListRow WindowPictureKey() {
  return {"Strg+F5", std::string(kPictureHelp)};
}

KeyListRow PagePictureKey() {
  return {"F2", std::string(kPictureHelp)};
}

} // namespace platform
