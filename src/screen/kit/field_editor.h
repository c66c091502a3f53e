// Editing one input field's text: the keys of a line editor, and for a
// numeric field only what a number can be made of.
#pragma once

#include "platform/command_key.h"
#include "platform/keys.h"

#include <string>
#include <vector>

namespace kit {

class FieldEditor {
public:
  FieldEditor(std::string& text, int maxLength, bool numeric);

  // Applies an editing key; false if the key is none (it then ends the edit).
  bool Apply(platform::KeyCode key);
  void PlaceCursor(int position);
  int Cursor() const { return cursor_; }
  const std::string& Text() const { return *text_; }

  void Backspace();
  void Delete();
  void Left() { PlaceCursor(cursor_ - 1); }
  void Right() { PlaceCursor(cursor_ + 1); }
  void Home() { cursor_ = 0; }
  void End() { cursor_ = static_cast<int>(text_->size()); }

private:
  void Insert(char c);

  std::string* text_;
  int maxLength_;
  bool numeric_;
  int cursor_;
};

// The editing keys, as every dialog offers them.
std::vector<platform::CommandKey> FieldKeys();

} // namespace kit
