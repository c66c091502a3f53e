// The words the spoken form says for the screen's abbreviations, signs and
// functions (spoken_text.h), and the characters it tells apart.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace platform {

// The screen's abbreviations, where a word starts.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kAbbreviations = {{
    {"Def.-Bereich", "Definitionsbereich"},
    {"mon.", "monoton "},
    {"bzw.", "beziehungsweise "},
    {"z.B.", "zum Beispiel "},
    {"Fkt.", "Funktion "},
    {"lin.", "lineare "},
    {"quadr.", "quadratische "},
    {"unger.", "ungeraden "},
    {"allg.", "allgemeine "},
    {"--", " kein Wert "},
    {"->", ", "},
}};

// Signs said as words, the longer first.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kSigns = {{
    {">=", "größer oder gleich"},
    {"<=", "kleiner oder gleich"},
    {"<>", "ungleich"},
    {"<", "kleiner als"},
    {">", "größer als"},
    {"=", "gleich"},
    {"+", "plus"},
    {"*", "mal"},
    {"·", "mal"},
    {"/", "durch"},
    {"^", "hoch"},
    {"²", "Quadrat"},
    {"³", "hoch 3"},
    {"°", "Grad"},
    {"ƒ", "f"},
}};

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFunctions = {{
    {"sin", "Sinus"},
    {"cos", "Kosinus"},
    {"tan", "Tangens"},
}};

// The bars of an absolute value, │a│.
inline constexpr std::string_view kBar = "│";
// The lead byte of the code page's letters beyond ASCII in UTF-8 (ä, ö, ü, ß, é...).
inline constexpr unsigned char kLatinLetterLead = 0xC3;

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace platform
