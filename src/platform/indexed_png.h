// PNG files of the sixteen colours, made by one encoder in every build (with
// the compressor of the header-only stb library), so that the same picture
// gives the same bytes in the window, on Windows and on the web page.
#pragma once

#include "platform/picture.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct PngText {
  std::string_view keyword; // "Title", "Description"...
  std::string_view text;    // UTF-8, the file holds it in Latin-1; none when empty
};

// The picture with every pixel a square of scale x scale pixels, in the
// palette's colours (a colour it lacks comes out as black), and its texts.
std::string IndexedPng(const Picture& picture, int scale, std::span<const PngText> texts);

} // namespace platform
