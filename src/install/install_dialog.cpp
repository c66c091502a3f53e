#include "install/install_dialog.h"

#include "platform/codepage.h"
#include "screen/window.h"

namespace {

constexpr int kMaxFieldWidth = 30;
constexpr kit::Cell kHintAt = {11, 10}; // below the dialog at its first place

// Nothing to install into: the path would be the drive's folder itself,
// where a pupil's own files lie.
bool IsBlank(const std::string& path) {
  return path.find_first_not_of(' ') == std::string::npos;
}

} // namespace

void InstallDialog(kit::Kit& kit, DialogPlace& place, std::string& targetDir) {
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
  const kit::ShownKeys shown(kit.Machine(), std::move(keys));
  for (;;) {
    if (kit.KitDialogStep().key != takePath.key) {
      continue;
    }
    if (!IsBlank(targetDir)) {
      break;
    }
    kit.Machine().Beep();
    kit.KitPrintAt(kHintAt, "Ein leerer Pfad geht nicht. Gib bitte ein Verzeichnis an !");
  }
  kit.KitDialogClose();
}
