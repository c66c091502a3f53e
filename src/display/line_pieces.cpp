#include "display/line_pieces.h"

#include "display/number_text.h"
#include "platform/machine.h"

#include <algorithm>
#include <string_view>

void PrintLineAt(int row, int col, std::initializer_list<LinePiece> pieces,
                 std::source_location where) {
  std::string text;
  for (const LinePiece& piece : pieces) {
    if (const auto* number = std::get_if<double>(&piece)) {
      text += NumberText(*number, where) + ' ';
    } else {
      text += std::get<std::string_view>(piece);
    }
  }
  // The rows below hold results of their own, so the row is cut at its end
  // rather than wrapped into them.
  constexpr int kColumns = platform::TextScreen::kColumns;
  auto& pc = platform::machine();
  pc.Locate(row, col);
  pc.Print(
      std::string_view(text).substr(0, static_cast<std::size_t>(std::max(0, kColumns + 1 - col))));
  pc.NewLine();
}

std::string JoinLine(std::initializer_list<LinePiece> pieces, std::source_location where) {
  std::string text;
  for (const LinePiece& piece : pieces) {
    if (const auto* number = std::get_if<double>(&piece)) {
      text += NumberText(*number, where);
    } else {
      text += std::get<std::string_view>(piece);
    }
  }
  return text;
}
