// Editing one input field's text: the keys of a line editor, and for a
// numeric field only what a number can be made of.
#pragma once

#include "platform/keys.h"

#include <string>

namespace kit {

class FieldEditor {
public:
  FieldEditor(std::string& text, int maxLength, bool numeric);

  // Applies an editing key; false if the key is none (it then ends the edit).
  bool Apply(platform::KeyCode key);
  void PlaceCursor(int position);
  int Cursor() const { return cursor_; }
  const std::string& Text() const { return *text_; }

private:
  bool Insert(char c);

  std::string* text_;
  int maxLength_;
  bool numeric_;
  int cursor_;
};

} // namespace kit
