/*
 * Builds the PNG of the current screen and a name for it. PictureFileOf renders the screen and
 * hands it on with its scale and text entries, one of them the line HeadlineOf finds. HeadlineOf
 * works on code-page bytes and converts to UTF-8 last, because IsFrame tests byte values.
 */
#include "platform/picture_file.h"

#include "platform/codepage.h"
#include "platform/indexed_png.h"
#include "platform/picture.h"
#include "platform/screen_text.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

constexpr std::string_view kSoftware = "PX10 - Parabolix 1.0";

// A blank, or a character of the code page's frames, blocks and shades.
bool IsFrame(char c) {
  constexpr unsigned char kFirstFrame = 0xB0;
  constexpr unsigned char kLastFrame = 0xDF;
  const auto byte = static_cast<unsigned char>(c);
  return c == ' ' || (byte >= kFirstFrame && byte <= kLastFrame);
}

} // namespace

std::string HeadlineOf(const Machine& machine) {
  for (const std::string& row : ScreenRows(machine)) {
    const auto first = std::find_if_not(row.begin(), row.end(), IsFrame);
    const auto last = std::find_if_not(row.rbegin(), row.rend(), IsFrame).base();
    // In a row of only frame and blanks, first is the row's end and last its beginning.
    if (first >= last) {
      continue;
    }
    std::string text;
    for (auto c = first; c != last; ++c) {
      // The first character is never a blank, so text is not empty when back() is called.
      if (*c != ' ' || text.back() != ' ') {
        text.push_back(*c);
      }
    }
    return ToUtf8(text);
  }
  return "";
}

std::string PictureFileOf(const Machine& machine) {
  const std::string headline = HeadlineOf(machine);
  const PngText texts[] = {
      {"Title", machine.TaskTitle()}, // only while a graph screen is on show
      {"Description", headline},
      {"Software", kSoftware},
  };
  return IndexedPng(RenderPicture(machine), kPictureFileScale, texts);
}

std::string PictureFileName(const std::tm& time) {
  char name[48];
  // tm_year counts from 1900 and tm_mon from 0. Zero padding makes the names sort by time.
  std::snprintf(name, sizeof name, "px10-%04d-%02d-%02d-%02d%02d%02d.png", time.tm_year + 1900,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  return name;
}

} // namespace platform
