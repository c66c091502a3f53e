/*
 * Supplies the key lists that screens offer while they wait, and the guard that puts such a list
 * on the machine for the length of a scope. A screen passes one of the lists to ShownKeys, which
 * remembers the previous one and brings it back when it is destroyed.
 */
#include "screen/screen_keys.h"

#include "platform/codepage.h"

namespace k = platform::key;

namespace {

// Enter stands for any key on a screen that takes any.
constexpr platform::KeyCode kAnyKey = k::kEnter;

const platform::CommandKey kFieldKeys[] = {
    {k::kLeft, kArrowLeft, std::string("im Feld nach links"_cp)},
    {k::kRight, kArrowRight, std::string("im Feld nach rechts"_cp)},
    {k::kBackspace, kBackspaceArrow, std::string("Zeichen vor der Schreibmarke löschen"_cp)},
    {k::kDelete, "Entf", std::string("Zeichen an der Schreibmarke löschen"_cp)},
    {k::kHome, "Pos1", std::string("an den Anfang des Feldes"_cp)},
    {k::kEnd, "Ende", std::string("ans Ende des Feldes"_cp)},
};

// PgDn and Esc carry the same text because both finish the input; Esc is not described as a
// cancel.
const platform::CommandKey kTaskDialogKeys[] = {
    {k::kTab, "Tab", std::string("zum nächsten Feld (auch Enter und Pfeil ab)"_cp)},
    {k::kBackTab, "Shift+Tab", std::string("zum vorigen Feld (auch Pfeil auf)"_cp)},
    {k::kPgDn, "Bild" + kArrowDown, std::string("Eingabe fertig: rechnen"_cp)},
    {k::kEsc, "Esc", std::string("Eingabe fertig: rechnen"_cp)},
};

} // namespace

// The old keys are copied out before SetCommandKeys replaces them. The machine is held by
// reference and must outlive this object.
ShownKeys::ShownKeys(platform::Machine& pc, std::vector<platform::CommandKey> keys) : pc_(pc) {
  const auto before = pc_.CommandKeys();
  before_.assign(before.begin(), before.end());
  pc_.SetCommandKeys(std::move(keys));
}

// Nested guards must end in reverse order of their creation, as local variables do; otherwise an
// outdated list would be left on the machine.
ShownKeys::~ShownKeys() {
  pc_.SetCommandKeys(std::move(before_));
}

std::vector<platform::CommandKey> FieldKeys() {
  return {std::begin(kFieldKeys), std::end(kFieldKeys)};
}

std::vector<platform::CommandKey> TaskDialogKeys() {
  std::vector<platform::CommandKey> keys(std::begin(kTaskDialogKeys), std::end(kTaskDialogKeys));
  keys.insert(keys.end(), std::begin(kFieldKeys), std::end(kFieldKeys));
  return keys;
}

std::vector<platform::CommandKey> AnyKeyGoesOn() {
  return {{kAnyKey, "weiter", "jede Taste: weiter"}};
}
