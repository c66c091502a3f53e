// Our stand-in for the PC: the screen in its current mode, a text cursor for
// printing, the type-ahead buffer, the mouse, the speaker and the printer on
// the first parallel port.
#pragma once

#include "platform/backend.h"
#include "platform/command_key.h"
#include "platform/graphics_screen.h"
#include "platform/input_event.h"
#include "platform/printer_port.h"
#include "platform/sound.h"
#include "platform/text_screen.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class ScreenMode { Text = 0, Graphics = 12 };

class Machine {
public:
  explicit Machine(Backend& backend) : backend_(&backend), printer_(MakeNoPrinter()) {}

  // Switches to mode 0 or 12 and clears it in the background colour.
  void SetMode(ScreenMode mode, int foreground, int background);
  ScreenMode Mode() const { return mode_; }
  int Rows() const { return mode_ == ScreenMode::Text ? TextScreen::kRows : GraphicsScreen::kRows; }
  TextScreen& Text() { return text_; }
  const TextScreen& Text() const { return text_; }
  GraphicsScreen& Graphics() { return graphics_; }
  const GraphicsScreen& Graphics() const { return graphics_; }

  // Printing at the text cursor in the current colours, in either mode.
  void SetColours(int foreground, int background);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  void ClearScreen();
  // Counts clears, so that what was placed on a screen can tell it is gone.
  int ScreenGeneration() const { return generation_; }
  void Locate(int row, int col);
  CellPos PrintCursor() const { return printCursor_; }
  void Print(std::string_view text); // wraps at column 80
  void NewLine();

  // Input: Wait* block (the backend sleeps) until something is there. Shift
  // with an arrow comes as the plain arrow, as the PC's keyboard gives it.
  InputEvent WaitEvent();
  KeyCode WaitKey(); // mouse input is passed over
  // As WaitKey, but Shift with an arrow is a key of its own (key::kShiftLeft).
  KeyCode WaitKeyWithShift();
  void QueueInput(const InputEvent& event) { queue_.push_back(event); }
  bool InputWaiting() const { return !queue_.empty(); }

  void Beep();
  int BeepCount() const { return beeps_; }
  // Sounds while the program goes on, in place of what sounded before; an
  // empty sound ends it.
  void Play(const Sound& sound);

  // A line beside the program's screen, changing nothing of it (the window's
  // title, the page's caption, which announces it); code-page text, empty
  // for none.
  void SetCaption(std::string caption);
  const std::string& Caption() const { return caption_; }

  // The printer the program prints on: the one connected last, none (which
  // never answers) before.
  void ConnectPrinter(std::unique_ptr<PrinterPort> printer) { printer_ = std::move(printer); }
  PrinterPort& Printer() { return *printer_; }

  // The commands of the screen on show (none outside a graph screen); the
  // backend hears of every change.
  void SetCommandKeys(std::vector<CommandKey> keys);
  std::span<const CommandKey> CommandKeys() const { return commandKeys_; }

  // The task a graph screen on show belongs to (UTF-8; empty elsewhere), for
  // a backend to name a picture of the screen.
  void SetTaskTitle(std::string title) { taskTitle_ = std::move(title); }
  const std::string& TaskTitle() const { return taskTitle_; }

  // For a backend that reads the screen aloud, what its text does not say,
  // in code-page sentences: what the picture shows (the screen on show tells
  // how to put it, worked out only when a backend asks; none outside a graph
  // screen), and what the last step did, said once: kept until the backend
  // takes it or the next input is taken.
  using Description = std::function<std::vector<std::string>()>;
  void DescribePicture(Description describe) { describe_ = std::move(describe); }
  std::vector<std::string> PictureDescription() const {
    return describe_ ? describe_() : std::vector<std::string>{};
  }
  void Announce(std::string sentence) { announcements_.push_back(std::move(sentence)); }
  std::vector<std::string> TakeAnnouncements() { return std::exchange(announcements_, {}); }

private:
  InputEvent NextEvent();

  Backend* backend_;
  ScreenMode mode_ = ScreenMode::Text;
  TextScreen text_;
  GraphicsScreen graphics_;
  int foreground_ = 7;
  int background_ = 0;
  CellPos printCursor_;
  std::deque<InputEvent> queue_;
  int beeps_ = 0;
  int generation_ = 0;
  std::vector<CommandKey> commandKeys_;
  std::string taskTitle_;
  Description describe_;
  std::vector<std::string> announcements_;
  std::unique_ptr<PrinterPort> printer_;
  std::string caption_;
};

} // namespace platform
