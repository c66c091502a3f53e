#include "platform/screen_reading.h"

#include "platform/codepage.h"
#include "platform/screen_text.h"

#include <string_view>

namespace platform {

namespace {

// Shades, frame lines and blocks of the code page: drawing, not text.
constexpr unsigned char kFirstDrawing = 0xB0;
constexpr unsigned char kLastDrawing = 0xDF;

bool IsDrawing(unsigned char ch) {
  return ch >= kFirstDrawing && ch <= kLastDrawing;
}

// The words of code-page text as UTF-8: drawing characters read as blanks,
// each run of blanks as one, none at either end.
std::string Spoken(std::string_view text) {
  std::string words;
  bool blank = false;
  for (const char c : text) {
    const auto ch = static_cast<unsigned char>(c);
    if (ch == ' ' || IsDrawing(ch)) {
      blank = !words.empty();
    } else {
      if (blank) {
        words += ' ';
        blank = false;
      }
      words += c;
    }
  }
  return ToUtf8(words);
}

// The input field under the cursor is the run of cells in the cursor's
// colours; its label is the run before it in the colours next to it.
std::string FieldAt(const TextScreen& screen, CellPos cursor) {
  const int row = cursor.row;
  const auto attrAt = [&](int col) { return screen.At(row, col).attr; };
  const auto textOf = [&](int from, int to) {
    std::string text;
    for (int col = from; col <= to; ++col) {
      text += static_cast<char>(screen.At(row, col).ch);
    }
    return text;
  };
  const std::uint8_t fieldAttr = attrAt(cursor.col);
  int start = cursor.col;
  while (start > 1 && attrAt(start - 1) == fieldAttr) {
    --start;
  }
  int end = cursor.col;
  while (end < TextScreen::kColumns && attrAt(end + 1) == fieldAttr) {
    ++end;
  }
  int labelStart = start - 1;
  while (labelStart > 1 && attrAt(labelStart - 1) == attrAt(start - 1)) {
    --labelStart;
  }
  const std::string label = start > 1 ? Spoken(textOf(labelStart, start - 1)) : "";
  const std::string text = Spoken(textOf(start, end));
  std::string field = "Eingabe";
  for (const std::string& part : {label, text.empty() ? std::string("leer") : text}) {
    if (!part.empty()) {
      field += " " + part;
    }
  }
  return field;
}

std::string LabelOf(ScreenMode mode, const std::vector<std::string>& rows) {
  if (mode == ScreenMode::Text) {
    return "Textbildschirm von PX10";
  }
  for (const std::string& row : rows) {
    if (const std::string headline = Spoken(row); !headline.empty()) {
      return "Grafik von PX10: " + headline;
    }
  }
  return "Grafik von PX10";
}

} // namespace

ScreenReading ScreenReader::Read(const Machine& machine) {
  std::vector<std::string> rows = ScreenRows(machine);
  const bool newScreen = machine.Mode() != mode_ || rows.size() != rows_.size();
  std::optional<CellPos> cursor;
  if (machine.Mode() == ScreenMode::Text) {
    cursor = machine.Text().Cursor();
  }

  ScreenReading reading;
  bool elsewhere = false; // a change outside the cursor's row
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!newScreen && rows[i] == rows_[i]) {
      continue;
    }
    elsewhere = elsewhere || !cursor || static_cast<int>(i) + 1 != cursor->row;
    if (std::string line = Spoken(rows[i]); !line.empty()) {
      reading.news.push_back(std::move(line));
    }
  }
  if (!elsewhere) {
    reading.news.clear(); // typing in a field: the field alone says it
  }
  const std::string field = cursor ? FieldAt(machine.Text(), *cursor) : "";
  if (!field.empty() && (field != field_ || elsewhere)) {
    reading.news.push_back(field);
  }
  field_ = field;

  reading.label = LabelOf(machine.Mode(), rows);
  reading.rows.reserve(rows.size());
  for (const std::string& row : rows) {
    reading.rows.push_back(ToUtf8(row));
  }
  mode_ = machine.Mode();
  rows_ = std::move(rows);
  return reading;
}

} // namespace platform
