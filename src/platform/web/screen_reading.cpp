#include "platform/web/screen_reading.h"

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

std::string RowText(const TextScreen& screen, int row, int from, int to) {
  std::string text;
  for (int col = from; col <= to; ++col) {
    text += static_cast<char>(screen.At(row, col).ch);
  }
  return text;
}

// The input field under the cursor is the run of cells in the cursor's
// colours; its label is the run before it in the colours next to it.
std::string FieldAt(const TextScreen& screen, CellPos cursor) {
  const int row = cursor.row;
  const auto attrAt = [&](int col) { return screen.At(row, col).attr; };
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
  const std::string label = start > 1 ? Spoken(RowText(screen, row, labelStart, start - 1)) : "";
  const std::string text = Spoken(RowText(screen, row, start, end));
  std::string field = "Eingabe";
  for (const std::string& part : {label, text.empty() ? std::string("leer") : text}) {
    if (!part.empty()) {
      field += " " + part;
    }
  }
  return field;
}

int BackgroundOf(std::uint8_t attr) {
  return attr >> 4;
}

// In a row whose characters stayed, the cells whose colours changed: their
// text if they now stand out from the cells beside them by their background,
// as the bar on a menu's chosen item does.
std::string MovedBar(const TextScreen& before, const TextScreen& now, int row) {
  int first = 0;
  int last = 0;
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    if (before.At(row, col).attr != now.At(row, col).attr) {
      first = first == 0 ? col : first;
      last = col;
    }
  }
  if (first == 0) {
    return "";
  }
  const int beside = first > 1 ? first - 1 : last + 1;
  if (beside > TextScreen::kColumns ||
      BackgroundOf(now.At(row, first).attr) == BackgroundOf(now.At(row, beside).attr)) {
    return "";
  }
  return Spoken(RowText(now, row, first, last));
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
  const bool text = machine.Mode() == ScreenMode::Text;
  std::optional<CellPos> cursor;
  if (text) {
    cursor = machine.Text().Cursor();
  }

  ScreenReading reading;
  bool elsewhere = false; // a change outside the cursor's row
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    std::string line;
    if (newScreen || rows[i] != rows_[i]) {
      elsewhere = elsewhere || !cursor || row != cursor->row;
      line = Spoken(rows[i]);
    } else if (text && !cursor) {
      line = MovedBar(text_, machine.Text(), row);
    }
    if (!line.empty()) {
      reading.news.push_back(std::move(line));
    }
  }
  if (cursor && !elsewhere) {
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
  text_ = machine.Text();
  return reading;
}

} // namespace platform
