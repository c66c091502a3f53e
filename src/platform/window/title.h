// What the window's title says: what the screen adds beside itself, then
// the program's own title. Each window backend shows it; UTF-8.
#pragma once

#include <string>

namespace platform {

struct TitleParts {
  std::string program; // "PX10 – Parabolix 1.0 (F1: Tasten)"
  std::string notice;  // for a few seconds in place of all ("Bild gespeichert: ...")
  std::string cue;     // what the sound announces while it plays
  std::string caption; // the machine's caption
};

// The notice alone, or the other parts there are, joined by " – ", the
// program's last.
inline std::string WindowTitle(const TitleParts& parts) {
  if (!parts.notice.empty()) {
    return parts.notice;
  }
  std::string title;
  for (const std::string& part : {parts.cue, parts.caption}) {
    if (!part.empty()) {
      title += part + " – ";
    }
  }
  return title + parts.program;
}

} // namespace platform
