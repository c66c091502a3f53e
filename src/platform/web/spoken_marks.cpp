/*
 * Prepares a text for speaking and tidies the words afterwards. QuoteMarks and BracketRoles look
 * at the whole text first and answer in byte positions of that same text, while CollapsedWords
 * works on the finished words.
 */
#include "platform/web/spoken_marks.h"

namespace platform {

namespace {

char ByteAt(std::string_view text, std::size_t i) {
  return i < text.size() ? text[i] : '\0';
}

} // namespace

// >name< and >key<... quote; a > before a blank or = compares.
std::vector<std::size_t> QuoteMarks(std::string_view text) {
  std::vector<std::size_t> quotes;
  // Writing i + 1 < size() rather than i < size() - 1 keeps an empty text from wrapping around.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '>' || text[i + 1] == ' ' || text[i + 1] == '=' ||
        (i > 0 && text[i - 1] == '-')) {
      continue;
    }
    // Only the nearest < is tried; where it follows a blank or begins <= or <>, this > does not
    // quote.
    const std::size_t close = text.find('<', i + 1);
    if (close != std::string_view::npos && text[close - 1] != ' ' &&
        ByteAt(text, close + 1) != '=' && ByteAt(text, close + 1) != '>') {
      quotes.push_back(i);
      quotes.push_back(close);
      i = close;
    }
  }
  return quotes;
}

namespace {

Bracket RoleOf(std::string_view text, std::size_t from, std::size_t to) {
  // The order decides: in sin(x)² the power is seen first, so the brackets are spoken as grouping,
  // not as the sine's argument.
  const std::string_view after = text.substr(to + 1);
  if (after.starts_with("²") || after.starts_with("³") || after.starts_with("^")) {
    return Bracket::Power;
  }
  std::size_t before = from;
  while (before > 0 && text[before - 1] == ' ') {
    --before;
  }
  const std::string_view head = text.substr(0, before);
  if (head.ends_with("ƒ") || head.ends_with("sin") || head.ends_with("cos") ||
      head.ends_with("tan")) {
    return Bracket::Argument;
  }
  const bool pair = text.substr(from, to - from).find(';') != std::string_view::npos;
  return pair ? Bracket::Point : Bracket::Plain;
}

} // namespace

std::vector<Bracket> BracketRoles(std::string_view text) {
  std::vector<Bracket> roles(text.size(), Bracket::Plain);
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(' || text[i] == '[') {
      open.push_back(i);
    } else if ((text[i] == ')' || text[i] == ']') && !open.empty()) {
      // Pairs by nesting alone, so ( may be closed by ]. A bracket without a partner stays Plain.
      const std::size_t from = open.back();
      open.pop_back();
      roles[from] = roles[i] = RoleOf(text, from, i);
    }
  }
  return roles;
}

std::string CollapsedWords(const std::string& text) {
  std::string words;
  for (const char c : text) {
    if (c == ' ') {
      if (!words.empty() && words.back() != ' ') {
        words += ' ';
      }
    } else {
      const bool punctuation = c == ',' || c == '!' || c == ';' || c == ':';
      if ((punctuation || c == ')' || c == '.') && !words.empty() && words.back() == ' ') {
        words.pop_back();
      }
      // In "3 , , x" the blank before the second comma goes first, then the first comma, leaving
      // "3, x".
      if (punctuation && !words.empty() && words.back() == ',') {
        words.pop_back(); // a point's end before a comma or the sentence's end
      }
      words += c;
    }
  }
  while (!words.empty() && (words.back() == ' ' || words.back() == ',')) {
    words.pop_back();
  }
  return words;
}

} // namespace platform
