/*
 * Keeps the state of the emulated screen and passes input and sound between program and backend.
 * Printing goes to the text or the graphics screen depending on the mode, with one cursor and one
 * pair of colours for both. Input is taken from a queue that the backend is asked to fill when it
 * is empty.
 */
#include "platform/machine.h"

#include <utility>

namespace platform {

void Machine::SetMode(ScreenMode mode, int foreground, int background) {
  mode_ = mode;
  // Mode and colours are set before the clearing, which uses both.
  SetColours(foreground, background);
  ClearScreen();
}

void Machine::SetColours(int foreground, int background) {
  foreground_ = foreground & 0x0F;
  background_ = background & 0x0F;
}

void Machine::ClearScreen() {
  if (mode_ == ScreenMode::Text) {
    // The attribute holds the background in the high half: 7 on 1 is 0x17.
    text_.Clear(static_cast<std::uint8_t>(background_ << 4 | foreground_));
  } else {
    graphics_.Clear(static_cast<std::uint8_t>(background_));
  }
  printCursor_ = {};
  ++generation_;
}

void Machine::Locate(int row, int col) {
  printCursor_ = {row, col};
}

void Machine::NewLine() {
  printCursor_.col = 1;
  // On the last row only the column goes back to 1; nothing scrolls.
  if (printCursor_.row < Rows()) {
    ++printCursor_.row;
  }
}

void Machine::Print(std::string_view text) {
  for (const char c : text) {
    // Wrapping waits for the next character, so a text that ends in column 80 leaves the cursor at
    // 81, still on its row.
    if (printCursor_.col > GraphicsScreen::kColumns) {
      NewLine();
    }
    const auto ch = static_cast<unsigned char>(c);
    if (mode_ == ScreenMode::Text) {
      text_.Put(printCursor_.row, printCursor_.col,
                {ch, static_cast<std::uint8_t>(background_ << 4 | foreground_)});
    } else {
      graphics_.DrawChar(printCursor_.row, printCursor_.col, ch,
                         static_cast<std::uint8_t>(foreground_),
                         static_cast<std::uint8_t>(background_));
    }
    ++printCursor_.col;
  }
}

InputEvent Machine::WaitEvent() {
  // A loop, since AwaitInput may return with nothing queued.
  while (queue_.empty()) {
    backend_->AwaitInput(*this);
  }
  const InputEvent event = queue_.front();
  queue_.pop_front();
  announcements_.clear(); // what the step before did: the next one is on its way
  return event;
}

KeyCode Machine::WaitKey() {
  for (;;) {
    const InputEvent event = WaitEvent();
    if (event.kind == InputEvent::Kind::Key) {
      return event.key;
    }
  }
}

void Machine::Beep() {
  ++beeps_;
  backend_->Beep(*this);
}

void Machine::SetCommandKeys(std::vector<CommandKey> keys) {
  // Stored first, so that the backend finds the new keys when it is told.
  commandKeys_ = std::move(keys);
  backend_->CommandKeysChanged(*this);
}

} // namespace platform
