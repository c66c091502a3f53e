// The web page: the picture in a canvas, keyboard, mouse, touch and the row
// of on-screen keys, the beep through Web Audio, and the screen's text for
// screen readers. Every wait hands control
// back to the browser until the page has input.
#pragma once

#include "platform/backend.h"
#include "platform/web/screen_reading.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class BrowserBackend : public Backend {
public:
  BrowserBackend();

  void AwaitInput(Machine& machine) override;
  void Beep(Machine& machine) override;
  // The page's on-screen keys and legend show the screen's keys.
  void CommandKeysChanged(Machine& machine) override;

  // The page's printer: shows the sheet for printing and offers it for download.
  static void PrintSheet(const std::string& title, const std::string& text);
  // The last word of the page once the program is over.
  static void ShowEnd(int status);
  static void ShowFailure(const std::string& message);

private:
  void Show(Machine& machine);
  void ShowPicture(const Machine& machine);

  std::vector<std::uint8_t> shown_; // RGBA of the picture on the page
  int shownHeight_ = 0;
  ScreenReader reader_;
  std::string mirrored_; // the rows and label the page's text mirror holds
};

} // namespace platform
