/*
 * Reads a play script line by line and turns each command line into one step of inputs or a
 * snapshot name. LoadScript fetches the text within a size limit, and the PlayScript constructor
 * runs through all of it once, so that a bad line is reported before any step is handed out. Next
 * then parses the same text again on demand, with position_ and line_ as its only progress.
 */
#include "platform/headless/play_script.h"

#include "platform/codepage.h"
#include "platform/file_names.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>

namespace platform {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

// One file in the out folder: no folder part, no hidden or special name.
bool IsPlainFileName(const std::string& name) {
  // The length is counted in bytes, which are also characters here, since only ASCII passes the
  // test below.
  constexpr std::size_t kMaxLength = 100;
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  };
  return !name.empty() && name.size() <= kMaxLength && name[0] != '.' &&
         std::all_of(name.begin(), name.end(), allowed);
}

// The whole word has to be the number: "12x" stops early and "+5" does not start, so both fail, as
// does a value too large for int. A number outside low..high is still stored in value, so callers
// use it only after true.
bool ParseInt(const std::string& word, int low, int high, int& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size() && value >= low && value <= high;
}

// Parses one line of words that is no comment into step; returns an error
// message or "".
std::string ParseLine(const std::string& line, const std::vector<std::string>& words,
                      ScriptStep& step) {
  const std::string& command = words[0];
  if (command == "type") {
    // Everything after the one blank that follows the command.
    const std::size_t start = line.find("type") + 5;
    // For "type  a" the text starts at index 5, so the second blank is typed as well. A bare
    // "type" has its start past the end of the line and gives a step without inputs.
    const auto text = FromUtf8(start < line.size() ? line.substr(start) : "");
    if (!text) {
      return "type: a character has no key";
    }
    if (text->find('\0') != std::string::npos) {
      return "type: a NUL byte has no key";
    }
    for (const char c : *text) {
      step.inputs.push_back(InputEvent::Key(KeyOfChar(static_cast<unsigned char>(c))));
    }
    return "";
  }
  if (command == "key") {
    if (words.size() < 2 || words.size() > 3) {
      return "key needs a key name and an optional count";
    }
    const auto code = KeyOfName(words[1]);
    if (!code) {
      return "unknown key name '" + words[1] + "'";
    }
    int count = 1;
    if (words.size() == 3 && !ParseInt(words[2], 1, 100000, count)) {
      return "bad count '" + words[2] + "'";
    }
    // A count of 500 still stores one input; times carries the repetition.
    step.inputs.push_back(InputEvent::Key(*code));
    step.times = count;
    return "";
  }
  if (command == "click" || command == "drag") {
    const std::size_t wanted = command == "click" ? 3 : 5;
    if (words.size() != wanted) {
      return command + (command == "click" ? " needs ROW COL" : " needs ROW COL ROW2 COL2");
    }
    int cells[4] = {};
    for (std::size_t i = 1; i < wanted; ++i) {
      // Odd words are rows and even ones columns, both counted from 1: "drag 2 5 10 40" fills
      // cells with 2, 5, 10, 40, pressing at row 2, column 5 and releasing at row 10, column 40.
      const bool isRow = i % 2 == 1;
      if (!ParseInt(words[i], 1, isRow ? 30 : 80, cells[i - 1])) {
        return "bad " + std::string(isRow ? "row" : "column") + " '" + words[i] + "'";
      }
    }
    using Kind = InputEvent::Kind;
    step.inputs.push_back(InputEvent::Mouse(Kind::MousePress, cells[0], cells[1]));
    if (command == "drag") {
      step.inputs.push_back(InputEvent::Mouse(Kind::MouseMove, cells[2], cells[3]));
      step.inputs.push_back(InputEvent::Mouse(Kind::MouseRelease, cells[2], cells[3]));
    } else {
      step.inputs.push_back(InputEvent::Mouse(Kind::MouseRelease, cells[0], cells[1]));
    }
    return "";
  }
  if (command == "snap") {
    if (words.size() != 2) {
      return "snap needs one NAME";
    }
    if (!IsPlainFileName(words[1])) {
      return "bad snapshot name '" + words[1] +
             "': letters, digits, '-', '_' and '.' (not first), at most 100 characters";
    }
    step.snapName = words[1];
    return "";
  }
  return "unknown command '" + command + "'";
}

} // namespace

PlayScript::PlayScript(std::string text, std::string scriptName)
    : text_(std::move(text)), name_(std::move(scriptName)) {
  // Left in place, the mark would stick to the first word, and neither a command nor a '#' would
  // be recognised there.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text_.starts_with(kByteOrderMark)) {
    text_.erase(0, kByteOrderMark.size());
  }
  // A trial run whose steps are thrown away; the first bad line throws out of the constructor. The
  // text does not change afterwards, so later calls meet the same lines.
  while (Next()) {
  }
  position_ = 0;
  line_ = 0;
}

std::optional<ScriptStep> PlayScript::Next() {
  while (position_ < text_.size()) {
    // A last line without a newline ends at the end of the text, since npos is larger than any
    // size.
    const std::size_t end = std::min(text_.find('\n', position_), text_.size());
    std::string line = text_.substr(position_, end - position_);
    position_ = end + 1;
    // Comments and empty lines count too, so that the number in a message is the line's place in
    // the file.
    ++line_;
    // Otherwise a "type" line with Windows line ends would also type the carriage return.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    // Blanks are what separates words, form feeds and the like included.
    const auto words = Words(line);
    if (words.empty() || words[0][0] == '#') {
      continue;
    }
    ScriptStep step;
    step.line = line_;
    const std::string error = ParseLine(line, words, step);
    if (!error.empty()) {
      throw ScriptError(name_ + ":" + std::to_string(line_) + ": " + error);
    }
    return step;
  }
  return std::nullopt;
}

PlayScript LoadScript(const std::string& path) {
  std::ifstream file(PathOfUtf8(path), std::ios::binary);
  std::string text;
  bool tooLong = false;
  char buffer[65536];
  while (file && !tooLong) {
    file.read(buffer, sizeof buffer);
    const auto got = static_cast<std::size_t>(file.gcount());
    // Tested before appending, so the text never grows past the limit; a script of exactly
    // kMaxScriptBytes still loads.
    tooLong = text.size() + got > kMaxScriptBytes;
    text.append(buffer, tooLong ? 0 : got);
  }
  // A read error is also what a folder gives.
  if (!file.is_open() || file.bad()) {
    throw ScriptError(path + ":0: cannot read the script");
  }
  if (tooLong) {
    throw ScriptError(path + ":0: the script is longer than 16 MB");
  }
  return PlayScript(std::move(text), path);
}

} // namespace platform
