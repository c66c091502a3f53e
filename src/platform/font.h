// The 8x16 VGA font, built into the program from the console font package.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;

// Row bitmaps of glyph c: bit 7 is the leftmost pixel.
const std::array<std::uint8_t, 256 * kGlyphHeight>& VgaFont();

} // namespace platform
