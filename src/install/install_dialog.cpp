#include "install/install_dialog.h"

#include "platform/codepage.h"
#include "screen/screen_keys.h"
#include "screen/window.h"

namespace {

// Where the dialog opens; the kit writes a moved position back.
int dialogRow = 0;
int dialogCol = 0;

constexpr int kMaxFieldWidth = 30;

} // namespace

void InstallDialog(kit::Kit& kit, std::string& targetDir) {
  if (dialogRow == 0) {
    dialogRow = 5;
    dialogCol = 7;
  }
  kit.SetMaxFieldWidth(kMaxFieldWidth);
  kit.DialogOpen(dialogRow, dialogCol, 5, 66, "Gib bitte den gewünschten Pfad ein !"_cp);
  kit.TextField(2, 2, "Verzeichnis :", 2, 25, kMaxFieldWidth, targetDir);
  std::vector<platform::CommandKey> keys = FieldKeys();
  keys.push_back({platform::key::kEsc, "Esc", std::string("Pfad übernehmen"_cp)});
  const ShownKeys shown(kit.Machine(), std::move(keys));
  do {
    kit.DialogStep();
  } while (kit.LastKey() != platform::key::kEsc);
  kit.DialogClose();
}
