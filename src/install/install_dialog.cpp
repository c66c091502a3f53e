/*
 * Shows a window with one text field that edits targetDir in place, and returns once Esc is
 * pressed.
 */
#include "install/install_dialog.h"

#include "platform/codepage.h"
#include "screen/window.h"

namespace {

constexpr int kMaxFieldWidth = 30;

} // namespace

void InstallDialog(kit::Kit& kit, DialogPlace& place, std::string& targetDir) {
  // Row 0 marks a dialog not yet opened; only then is the starting place set, so a later call
  // keeps the caller's place.
  if (place.row == 0) {
    place = {5, 7};
  }
  kit.SetMaxFieldWidth(kMaxFieldWidth);
  kit.KitDialogOpen(place.row, place.col, {.height = 5, .width = 66},
                    "Gib bitte den gewünschten Pfad ein !"_cp);
  kit.KitTextField(
      {.labelAt = {2, 2}, .label = "Verzeichnis :", .at = {2, 25}, .length = kMaxFieldWidth},
      targetDir);
  // Only Esc leaves it; Enter ends the edit and the field is edited again.
  const platform::CommandKey takePath{platform::key::kEsc, "Esc",
                                      std::string("Pfad übernehmen"_cp)};
  std::vector<platform::CommandKey> keys = kit::FieldKeys();
  keys.push_back(takePath);
  // Must outlive the loop, so that the keys stay on show while the dialog is stepped.
  const kit::ShownKeys shown(kit.Machine(), std::move(keys));
  while (kit.KitDialogStep().key != takePath.key) {
  }
  kit.KitDialogClose();
}
