// The line-drawing characters of the code page that frames, menus and
// tables are drawn with, each named once and written as it looks.
#pragma once

#include "platform/codepage.h"

namespace platform::box {

constexpr unsigned char Char(std::string_view codePage) {
  return static_cast<unsigned char>(codePage[0]);
}

inline constexpr unsigned char kTopLeft = Char("┌"_cp);
inline constexpr unsigned char kTopRight = Char("┐"_cp);
inline constexpr unsigned char kBottomLeft = Char("└"_cp);
inline constexpr unsigned char kBottomRight = Char("┘"_cp);
inline constexpr unsigned char kHorizontal = Char("─"_cp);
inline constexpr unsigned char kVertical = Char("│"_cp);
// A separator line meeting a single or a double side.
inline constexpr unsigned char kTeeFromLeft = Char("├"_cp);
inline constexpr unsigned char kTeeFromRight = Char("┤"_cp);
inline constexpr unsigned char kTeeFromDoubleLeft = Char("╟"_cp);
inline constexpr unsigned char kTeeFromDoubleRight = Char("╢"_cp);

inline constexpr unsigned char kDoubleTopLeft = Char("╔"_cp);
inline constexpr unsigned char kDoubleTopRight = Char("╗"_cp);
inline constexpr unsigned char kDoubleBottomLeft = Char("╚"_cp);
inline constexpr unsigned char kDoubleBottomRight = Char("╝"_cp);
inline constexpr unsigned char kDoubleHorizontal = Char("═"_cp);
inline constexpr unsigned char kDoubleVertical = Char("║"_cp);

// The halves of a button's shadow.
inline constexpr unsigned char kLowerHalfBlock = Char("▄"_cp);
inline constexpr unsigned char kUpperHalfBlock = Char("▀"_cp);

} // namespace platform::box
