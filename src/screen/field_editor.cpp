/*
 * Applies single keys to a string owned by the caller, keeping a cursor between 0 and the text's
 * length. Apply handles the editing keys itself and hands printable characters to Insert; its
 * result tells the caller whether the key was used up.
 */
#include "screen/field_editor.h"

#include <algorithm>
#include <string_view>

namespace kit {

namespace {

// What a typed number may hold: digits, signs, the point and exponent letters.
constexpr std::string_view kNumberChars = "0123456789+-.eEdD";

} // namespace

// The string is edited in place through a pointer, so it must outlive the editor. The cursor
// starts behind the last character.
FieldEditor::FieldEditor(std::string& text, int maxLength, bool numeric)
    : text_(&text), maxLength_(maxLength), numeric_(numeric),
      cursor_(static_cast<int>(text.size())) {}

void FieldEditor::PlaceCursor(int position) {
  cursor_ = std::clamp(position, 0, static_cast<int>(text_->size()));
}

bool FieldEditor::Insert(char c) {
  if (numeric_) {
    if (c == ',') {
      c = '.'; // pupils type decimal commas
    }
    if (kNumberChars.find(c) == std::string_view::npos) {
      // A refused character still counts as handled; false would end the edit. The same holds for
      // a character typed into a full field.
      return true;
    }
  }
  if (static_cast<int>(text_->size()) < maxLength_) {
    text_->insert(static_cast<std::size_t>(cursor_), 1, c);
    ++cursor_;
  }
  return true;
}

bool FieldEditor::Apply(platform::KeyCode key) {
  namespace k = platform::key;
  const auto ch = platform::CharCode(key);
  switch (key) {
  case k::kBackspace:
    if (cursor_ > 0) {
      text_->erase(static_cast<std::size_t>(--cursor_), 1);
    }
    return true;
  case k::kDelete:
    if (cursor_ < static_cast<int>(text_->size())) {
      text_->erase(static_cast<std::size_t>(cursor_), 1);
    }
    return true;
  case k::kLeft:
    PlaceCursor(cursor_ - 1);
    return true;
  case k::kRight:
    PlaceCursor(cursor_ + 1);
    return true;
  case k::kHome:
    cursor_ = 0;
    return true;
  case k::kEnd:
    cursor_ = static_cast<int>(text_->size());
    return true;
  default:
    // Control codes and 0x7F are no text, so they fall through to false.
    if (ch >= 0x20 && ch != 0x7F) {
      return Insert(static_cast<char>(ch));
    }
    return false;
  }
}

} // namespace kit
