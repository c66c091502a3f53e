/*
 * Turns key codes into edits of a string the caller owns, with a cursor kept between 0 and the
 * text's length. Apply looks a key up in one table and otherwise tries to insert it as a
 * character. FieldKeys builds the legend from the same table, so a new row there reaches both.
 */
#include "screen/kit/field_editor.h"

#include "platform/codepage.h"
#include "screen/kit/shown_keys.h"

#include <algorithm>
#include <string_view>

namespace kit {

namespace {

namespace k = platform::key;

// What a typed number may hold: digits, signs, the point and exponent letters.
constexpr std::string_view kNumberChars = "0123456789+-.eEdD";

// Each editing key, as the editor takes it and the legend shows it.
struct EditKey {
  platform::KeyCode key;
  std::string_view caption;
  std::string_view help;
  void (FieldEditor::*edit)();
};

const EditKey kEditKeys[] = {
    {k::kLeft, kArrowLeft, "im Feld nach links", &FieldEditor::Left},
    {k::kRight, kArrowRight, "im Feld nach rechts", &FieldEditor::Right},
    {k::kBackspace, kBackspaceArrow, "Zeichen vor der Schreibmarke löschen"_cp,
     &FieldEditor::Backspace},
    {k::kDelete, "Entf", "Zeichen an der Schreibmarke löschen"_cp, &FieldEditor::Delete},
    {k::kHome, "Pos1", "an den Anfang des Feldes", &FieldEditor::Home},
    {k::kEnd, "Ende", "ans Ende des Feldes", &FieldEditor::End},
};

} // namespace

// Only a pointer to text is kept, so the string must outlive the editor. Text already longer than
// maxLength is not cut; it just takes no more characters.
FieldEditor::FieldEditor(std::string& text, int maxLength, bool numeric)
    : text_(&text), maxLength_(maxLength), numeric_(numeric),
      cursor_(static_cast<int>(text.size())) {}

void FieldEditor::PlaceCursor(int position) {
  cursor_ = std::clamp(position, 0, static_cast<int>(text_->size()));
}

void FieldEditor::Backspace() {
  if (cursor_ > 0) {
    text_->erase(static_cast<std::size_t>(--cursor_), 1);
  }
}

void FieldEditor::Delete() {
  if (cursor_ < static_cast<int>(text_->size())) {
    text_->erase(static_cast<std::size_t>(cursor_), 1);
  }
}

void FieldEditor::Insert(char c) {
  if (numeric_) {
    // Must come before the check below, which would reject the comma: 3,5 is stored as 3.5.
    if (c == ',') {
      c = '.'; // pupils type decimal commas
    }
    if (kNumberChars.find(c) == std::string_view::npos) {
      return;
    }
  }
  if (static_cast<int>(text_->size()) < maxLength_) {
    text_->insert(static_cast<std::size_t>(cursor_), 1, c);
    ++cursor_;
  }
}

bool FieldEditor::Apply(platform::KeyCode key) {
  for (const EditKey& edit : kEditKeys) {
    if (edit.key == key) {
      (this->*edit.edit)();
      return true;
    }
  }
  const auto ch = platform::CharCode(key);
  if (ch >= 0x20 && ch != 0x7F) {
    Insert(static_cast<char>(ch));
    // True even if Insert dropped the character because the field is full or it fits no number, so
    // a mistyped key does not end the edit.
    return true;
  }
  return false;
}

std::vector<platform::CommandKey> FieldKeys() {
  std::vector<platform::CommandKey> keys;
  for (const EditKey& edit : kEditKeys) {
    keys.push_back({edit.key, std::string(edit.caption), std::string(edit.help)});
  }
  return keys;
}

} // namespace kit
