#include "platform/web/screen_reading.h"

#include "platform/codepage.h"
#include "platform/screen_text.h"
#include "platform/web/reading_order.h"
#include "platform/web/spoken_text.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// Shades, frame lines and blocks of the code page: drawing, not text.
constexpr unsigned char kFirstDrawing = 0xB0;
constexpr unsigned char kLastDrawing = 0xDF;
// The frame's side that also stands for the bars of an absolute value, │a│.
constexpr char kBar = '\xB3';
constexpr std::size_t kLongestAbsolute = 8;

bool IsDrawing(unsigned char ch) {
  return ch >= kFirstDrawing && ch <= kLastDrawing;
}

// A bar that opens or closes │a│: no blank between it and its other one.
bool IsAbsoluteBar(std::string_view text, std::size_t at) {
  const auto textAt = [&](std::size_t i) {
    return i < text.size() && text[i] != ' ' && text[i] != kBar &&
           !IsDrawing(static_cast<unsigned char>(text[i]));
  };
  const std::size_t close = text.find(kBar, at + 1);
  if (textAt(at + 1) && close != std::string_view::npos && close - at <= kLongestAbsolute &&
      text.substr(at + 1, close - at - 1).find(' ') == std::string_view::npos) {
    return true;
  }
  const std::size_t open = at == 0 ? std::string_view::npos : text.rfind(kBar, at - 1);
  return at > 0 && textAt(at - 1) && open != std::string_view::npos &&
         at - open <= kLongestAbsolute &&
         text.substr(open + 1, at - open - 1).find(' ') == std::string_view::npos;
}

// The words of code-page text as UTF-8: drawing characters read as blanks,
// each run of blanks as one, none at either end.
std::string Words(std::string_view text) {
  std::string words;
  bool blank = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto ch = static_cast<unsigned char>(c);
    if (ch == ' ' || (IsDrawing(ch) && !(c == kBar && IsAbsoluteBar(text, i)))) {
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
  const std::string label = start > 1 ? Words(RowText(screen, row, labelStart, start - 1)) : "";
  const std::string text = Words(RowText(screen, row, start, end));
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
  return Words(RowText(now, row, first, last));
}

std::string LabelOf(ScreenMode mode, const std::vector<std::string>& rows) {
  if (mode == ScreenMode::Text) {
    return "Textbildschirm von PX10";
  }
  for (const std::string& row : rows) {
    if (const std::string headline = Words(row); !headline.empty()) {
      return "Grafik von PX10: " + SpokenText(headline);
    }
  }
  return "Grafik von PX10";
}

std::string RunText(const std::vector<std::string>& rows, const TextRun& run) {
  const std::string& row = rows[static_cast<std::size_t>(run.row - 1)];
  const auto from = static_cast<std::size_t>(run.from - 1);
  return from < row.size() ? row.substr(from, static_cast<std::size_t>(run.to - run.from + 1)) : "";
}

void AddLine(std::vector<std::string>& lines, std::string line) {
  if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) {
    lines.push_back(std::move(line));
  }
}

} // namespace

ScreenReading ScreenReader::Read(Machine& machine) {
  std::vector<std::string> rows = ScreenRows(machine);
  const bool newScreen = machine.Mode() != mode_ || rows.size() != rows_.size() ||
                         machine.ScreenGeneration() != generation_;
  const bool text = machine.Mode() == ScreenMode::Text;
  std::optional<CellPos> cursor;
  if (text) {
    cursor = machine.Text().Cursor();
  }

  ScreenReading reading;
  for (const std::string& said : machine.TakeAnnouncements()) {
    AddLine(reading.news, SpokenText(Words(said)));
  }
  const std::size_t announced = reading.news.size();
  bool elsewhere = false; // a change outside the cursor's row
  int barRow = 0;         // the last row looked at for a bar
  for (const TextRun& run : ReadingOrder(rows)) {
    const std::string now = RunText(rows, run);
    std::string line;
    if (newScreen || now != RunText(rows_, run)) {
      elsewhere = elsewhere || !cursor || run.row != cursor->row;
      line = Words(now);
    } else if (const auto i = static_cast<std::size_t>(run.row - 1);
               text && !cursor && run.row != barRow && rows[i] == rows_[i]) {
      barRow = run.row;
      line = MovedBar(text_, machine.Text(), run.row);
    }
    AddLine(reading.news, SpokenText(line));
  }
  if (cursor && !elsewhere) {
    reading.news.resize(announced); // typing in a field: the field alone says it
  }
  for (const std::string& sentence : machine.PictureDescription()) {
    std::string said = SpokenText(Words(sentence));
    if (newScreen || std::find(described_.begin(), described_.end(), said) == described_.end()) {
      AddLine(reading.news, said);
    }
    reading.description.push_back(std::move(said));
  }
  const std::string field = cursor ? FieldAt(machine.Text(), *cursor) : "";
  if (!field.empty() && (field != field_ || elsewhere)) {
    AddLine(reading.news, SpokenText(field));
  }
  field_ = field;
  described_ = reading.description;

  reading.label = LabelOf(machine.Mode(), rows);
  reading.rows.reserve(rows.size());
  for (const std::string& row : rows) {
    reading.rows.push_back(ToUtf8(row));
    reading.spokenRows.push_back(SpokenText(Words(row)));
  }
  mode_ = machine.Mode();
  generation_ = machine.ScreenGeneration();
  rows_ = std::move(rows);
  text_ = machine.Text();
  return reading;
}

} // namespace platform
