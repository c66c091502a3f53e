// What the window's title says: what the screen adds beside itself, then
// the program's name. Each window backend shows it; UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kWindowName = "PX10";

struct TitleParts {
  std::string cue;     // what the sound announces while it plays
  std::string caption; // the machine's caption
};

inline std::string WindowTitle(const TitleParts& parts) {
  std::string title;
  for (const std::string& part : {parts.cue, parts.caption}) {
    if (!part.empty()) {
      title += part + " – ";
    }
  }
  return title + std::string(kWindowName);
}

} // namespace platform
