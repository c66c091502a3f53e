// What the spoken form of a screen text needs to know before it reads it:
// which > and < quote a name or a key (>Extras<, >m<...), what each
// bracket stands for, and the words it says run together again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a bracket says: nothing of its own, the grouping before a power, the
// argument of a function, or a point's coordinates.
enum class Bracket { Plain, Power, Argument, Point };

// The places of the > and < that quote: a > before a blank or = compares.
std::vector<std::size_t> QuoteMarks(std::string_view text);
// Each bracket's role, at its opening and its closing place, by what stands
// before and after it; Plain elsewhere.
std::vector<Bracket> BracketRoles(std::string_view text);
// Runs of blanks as one, none before a sign that ends a phrase, no comma
// doubled or left at the end.
std::string CollapsedWords(const std::string& text);

} // namespace platform
