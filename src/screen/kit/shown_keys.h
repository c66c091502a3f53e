// The keys of the screen on show, handed to the machine for its backend to
// offer (the web page's on-screen keys and their legend): the tables of the
// dialogs, the menu bar and the screens that go on at any key.
#pragma once

#include "platform/command_key.h"
#include "platform/machine.h"

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The VGA font's arrows for key captions: code-page bytes below the blank.
inline constexpr std::string_view kArrowUp = "\x18";
inline constexpr std::string_view kArrowDown = "\x19";
inline constexpr std::string_view kArrowRight = "\x1A";
inline constexpr std::string_view kArrowLeft = "\x1B";
inline constexpr std::string_view kBackspaceArrow = "\x11\xC4";

// The keys given while it lives; the keys before come back after it.
class ShownKeys {
public:
  ShownKeys(platform::Machine& pc, std::vector<platform::CommandKey> keys);
  ~ShownKeys();
  ShownKeys(const ShownKeys&) = delete;
  ShownKeys& operator=(const ShownKeys&) = delete;

private:
  platform::Machine& pc_;
  std::vector<platform::CommandKey> before_;
};

// A screen that goes on at any key.
std::vector<platform::CommandKey> AnyKeyGoesOn();

} // namespace kit
