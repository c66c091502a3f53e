// The screen's text as a German speech synthesiser should say it. Left as it
// stands, a synthesiser drops the maths: "(x + 2)² + 3" is heard "x plus
// zwei plus drei", "D < 0" "D null", ".414" "vierhundertvierzehn". The spoken
// form says the signs in words ("minus", "kleiner als", "größer oder gleich",
// "ungleich", "Quadrat", "hoch", "mal", "durch", "Betrag von", "Grad"),
// numbers with a decimal comma, ƒ(x) as "f von x", a point S(-1;2) as "S von
// minus 1 und 2", parentheses before a power as "Klammer auf ... Klammer zu",
// the abbreviations in full, and the quoting >...< of keys and names not at all.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 screen text in, UTF-8 words out, runs of blanks as one.
std::string SpokenText(std::string_view text);

} // namespace platform
