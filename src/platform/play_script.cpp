/*
 * Turns a script's text into the steps of a headless run. LoadScript reads the whole file and
 * passes it to ParseScript, which has ParseLine fill one step for each line that is neither blank
 * nor a comment. ParseLine returns its errors as text; ParseScript adds the script name and line
 * number and throws, so one bad line yields no steps at all.
 */
#include "platform/play_script.h"

#include "platform/codepage.h"

#include <charconv>
#include <fstream>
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

bool ParseInt(const std::string& word, int low, int high, int& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" is refused by the check on
  // end. value may have changed even when the result is false.
  return ec == std::errc() && end == word.data() + word.size() && value >= low && value <= high;
}

// Parses one non-comment line into step; returns an error message or "".
std::string ParseLine(const std::string& line, ScriptStep& step) {
  const auto words = Words(line);
  const std::string& command = words[0];
  if (command == "type") {
    // Everything after the one blank that follows the command.
    const std::size_t start = line.find("type") + 5;
    const auto text = FromUtf8(start < line.size() ? line.substr(start) : "");
    if (!text) {
      return "type: a character has no key";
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
    step.inputs.assign(static_cast<std::size_t>(count), InputEvent::Key(*code));
    return "";
  }
  if (command == "click" || command == "drag") {
    // The command word is counted too.
    const std::size_t wanted = command == "click" ? 3 : 5;
    if (words.size() != wanted) {
      return command + (command == "click" ? " needs ROW COL" : " needs ROW COL ROW2 COL2");
    }
    int cells[4] = {};
    for (std::size_t i = 1; i < wanted; ++i) {
      // Rows stand at odd places and columns at even ones: "drag 5 10 6 20" fills cells with 5,
      // 10, 6, 20.
      const bool isRow = i % 2 == 1;
      if (!ParseInt(words[i], 1, isRow ? 30 : 80, cells[i - 1])) {
        return "bad " + std::string(isRow ? "row" : "column") + " '" + words[i] + "'";
      }
    }
    using Kind = InputEvent::Kind;
    step.inputs.push_back(InputEvent::Mouse(Kind::MousePress, cells[0], cells[1]));
    if (command == "drag") {
      step.inputs.push_back(InputEvent::Mouse(Kind::MouseMove, cells[2], cells[3]));
      // The release comes where the move ended, so no step leaves the button down.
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
    step.snapName = words[1];
    return "";
  }
  return "unknown command '" + command + "'";
}

} // namespace

std::vector<ScriptStep> ParseScript(const std::string& text, const std::string& scriptName) {
  std::vector<ScriptStep> steps;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Skipped lines count as well, so that the number in an error matches the file.
    ++number;
    // getline removes only the line feed; a carriage return left over from a CRLF file would
    // become part of the text of a type command.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    // A # starts a comment only in the first column; after a blank it is read as a command and
    // refused.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
      continue;
    }
    ScriptStep step;
    step.line = number;
    const std::string error = ParseLine(line, step);
    if (!error.empty()) {
      throw ScriptError(scriptName + ":" + std::to_string(number) + ": " + error);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<ScriptStep> LoadScript(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw ScriptError(path + ":0: cannot read the script");
  }
  std::ostringstream text;
  text << file.rdbuf();
  return ParseScript(text.str(), path);
}

} // namespace platform
