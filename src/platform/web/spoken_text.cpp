/*
 * Turns UTF-8 screen text into the words a voice should say. The Speaker has the brackets and
 * quotes of the whole text sorted out beforehand, then walks it from left to right, where the
 * first rule in Step that fits consumes its part and appends words. The rules may pad with blanks
 * as they like, because CollapsedWords cleans up at the end. The inside of an absolute value goes
 * through SpokenText again.
 */
#include "platform/web/spoken_text.h"

#include "platform/web/spoken_marks.h"
#include "platform/web/spoken_words.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

namespace {

class Speaker {
public:
  explicit Speaker(std::string_view text)
      : in_(text), roles_(BracketRoles(text)), quotes_(QuoteMarks(text)) {}

  std::string Say() {
    while (at_ < in_.size()) {
      Step();
    }
    return CollapsedWords(out_);
  }

private:
  // substr throws beyond the end, so i may be at most in_.size(); Byte gives a zero byte there
  // instead.
  bool At(std::size_t i, std::string_view s) const { return in_.substr(i).starts_with(s); }
  char Byte(std::size_t i) const { return i < in_.size() ? in_[i] : '\0'; }
  // Whether a letter ends at i: a letter of ASCII, or the last byte of ä, ß...
  bool LetterEndsAt(std::size_t i) const {
    return IsAsciiLetter(in_[i]) ||
           (i > 0 && static_cast<unsigned char>(in_[i - 1]) == kLatinLetterLead);
  }
  bool LetterAt(std::size_t i) const {
    return i < in_.size() &&
           (IsAsciiLetter(in_[i]) || static_cast<unsigned char>(in_[i]) == kLatinLetterLead);
  }
  bool WordStart() const { return at_ == 0 || !LetterEndsAt(at_ - 1); }
  void Words(std::string_view words) { (out_ += ' ').append(words) += ' '; }

  bool IsQuote(std::size_t i) const {
    for (const std::size_t q : quotes_) {
      if (q == i) {
        return true;
      }
    }
    return false;
  }

  void Step() {
    const char c = in_[at_];
    // Comes first, so that a quoting > or < is dropped silently and never reaches the sign table.
    if (IsQuote(at_)) {
      ++at_;
      afterQuote_ = c == '<';
      return;
    }
    // The flag holds for a single step: in >m<... the dots right after the quote become a colon,
    // other dots just a blank.
    const bool quoted = std::exchange(afterQuote_, false);
    if (At(at_, "...")) {
      out_ += quoted ? ": " : " ";
      at_ += 3;
      return;
    }
    // Tried at the start of a word only, so that the tail of a longer word is not expanded.
    if (WordStart() && Abbreviation()) {
      return;
    }
    if (c == '(' || c == ')' || c == '[' || c == ']') {
      Bracketed(c == '(' || c == '[');
      return;
    }
    // Outside a point's brackets a semicolon goes on to the later rules.
    if (c == ';' && inPoint_ > 0) {
      Words("und");
      ++at_;
      return;
    }
    if (IsDigit(c) || (c == '.' && IsDigit(Byte(at_ + 1)))) {
      Number();
      return;
    }
    if (c == '-') {
      Dash();
      return;
    }
    if (At(at_, kBar)) {
      Bar();
      return;
    }
    if (c == '\'' && at_ > 0 && LetterEndsAt(at_ - 1)) {
      Words("Strich");
      ++at_;
      return;
    }
    if (WordStart() && Function()) {
      return;
    }
    // The first match wins, so a sign that begins with another one has to stand before it in
    // kSigns.
    for (const auto& [sign, words] : kSigns) {
      if (At(at_, sign)) {
        Words(words);
        at_ += sign.size();
        return;
      }
    }
    // xo1: the first zero, x₀₁.
    if (c == 'o' && at_ > 0 && in_[at_ - 1] == 'x' && IsDigit(Byte(at_ + 1))) {
      out_ += '0';
      ++at_;
      return;
    }
    // Copying byte by byte keeps characters of several bytes whole, as their bytes follow one
    // another unchanged.
    out_ += c;
    ++at_;
  }

  bool Abbreviation() {
    for (const auto& [shortened, words] : kAbbreviations) {
      if (At(at_, shortened)) {
        out_ += words;
        at_ += shortened.size();
        return true;
      }
    }
    return false;
  }

  bool Function() {
    for (const auto& [name, words] : kFunctions) {
      const std::size_t next = at_ + name.size();
      // The name must end here, except that a lone x may follow directly: sinx passes this test
      // for the name sin, sinxy does not.
      if (At(at_, name) && (!LetterAt(next) || (Byte(next) == 'x' && !LetterAt(next + 1)))) {
        Words(words);
        at_ += name.size();
        return true;
      }
    }
    return false;
  }

  void Bracketed(bool opening) {
    switch (roles_[at_]) {
    case Bracket::Power:
      Words(opening ? "Klammer auf" : "Klammer zu");
      break;
    case Bracket::Argument:
      Words(opening ? "von" : "");
      break;
    case Bracket::Point:
      // Counted rather than flagged, so that closing an inner point leaves the outer one open.
      inPoint_ += opening ? 1 : -1;
      // (2;3) becomes "von 2 und 3": the closing comma sets the point off from what follows and is
      // dropped at the end of the text.
      Words(opening && in_[at_] == '(' ? "von" : (opening ? "" : ","));
      break;
    case Bracket::Plain:
      out_ += in_[at_];
      break;
    }
    ++at_;
  }

  // A number with a decimal comma, ".5" with its 0, "1E+200" as a power of 10;
  // "3.Grades" an ordinal; digits after a letter (x01) as they stand.
  void Number() {
    // No blanks are added here, so x01 stays one word.
    if (at_ > 0 && LetterEndsAt(at_ - 1)) {
      while (IsDigit(Byte(at_))) {
        out_ += in_[at_++];
      }
      return;
    }
    out_ += ' ';
    if (in_[at_] == '.') {
      out_ += '0';
    }
    while (IsDigit(Byte(at_))) {
      out_ += in_[at_++];
    }
    // 2.50 becomes "2,50"; for .5 the 0 is already written and no digit was read, which gives
    // "0,5".
    if (Byte(at_) == '.' && IsDigit(Byte(at_ + 1))) {
      out_ += ',';
      ++at_;
    } else if (Byte(at_) == '.' && LetterAt(at_ + 1)) {
      out_ += ". ";
      ++at_;
    }
    // Reads the decimals, and also the rest of a number that already had a comma.
    while (IsDigit(Byte(at_)) || (Byte(at_) == ',' && IsDigit(Byte(at_ + 1)))) {
      out_ += in_[at_++];
    }
    const char sign = Byte(at_ + 1);
    if (Byte(at_) == 'E' && (sign == '+' || sign == '-') && IsDigit(Byte(at_ + 2))) {
      at_ += 2;
      // Drops leading zeros of the exponent but keeps its last digit: 1E+05 ends in "hoch 5",
      // 1E+00 in "hoch 0".
      while (Byte(at_) == '0' && IsDigit(Byte(at_ + 1))) {
        ++at_;
      }
      Words(sign == '-' ? "mal 10 hoch minus" : "mal 10 hoch");
      while (IsDigit(Byte(at_))) {
        out_ += in_[at_++];
      }
    }
    out_ += ' ';
  }

  // A minus before a number, a bracket, a bar or one letter; else a hyphen
  // (y-Achse), or nothing where it stands alone before a word.
  void Dash() {
    // Looks past blanks only to choose the word; the blanks and the operand are left for the next
    // steps.
    std::size_t next = at_ + 1;
    while (Byte(next) == ' ') {
      ++next;
    }
    const char c = Byte(next);
    const bool oneLetter = IsAsciiLetter(c) && !LetterAt(next + 1);
    if (IsDigit(c) || c == '.' || c == '(' || c == '[' || At(next, kBar) || oneLetter) {
      Words("minus");
    } else {
      // Without blanks after it the dash joins two parts of a word and stays.
      out_ += next == at_ + 1 ? "-" : " ";
    }
    ++at_;
  }

  // │a│: the absolute value; a bar of anything else is a frame.
  void Bar() {
    const std::size_t from = at_ + kBar.size();
    const std::size_t to = in_.find(kBar, from);
    // Two adjacent bars or a blank between them make no absolute value; then only the first bar is
    // passed over, and the next is judged afresh.
    if (to != std::string_view::npos && to > from &&
        in_.substr(from, to - from).find(' ') == std::string_view::npos) {
      Words("Betrag von");
      // The inside holds no bar, since the nearest one closes it, so this goes just one level
      // deep. For │x-1│ it yields "x minus 1".
      out_ += SpokenText(in_.substr(from, to - from));
      out_ += ' ';
      at_ = to + kBar.size();
    } else {
      out_ += ' ';
      at_ = from;
    }
  }

  // A view: the text must outlive the Speaker. The roles and quotes below are indexed by its
  // bytes.
  std::string_view in_;
  std::vector<Bracket> roles_;
  std::vector<std::size_t> quotes_;
  std::size_t at_ = 0;
  bool afterQuote_ = false;
  // Point brackets open at at_.
  int inPoint_ = 0;
  std::string out_;
};

} // namespace

std::string SpokenText(std::string_view text) {
  return Speaker(text).Say();
}

} // namespace platform
