#include "display/line_pieces.h"

#include "display/number_text.h"
#include "platform/machine.h"

void PrintLineAt(int row, int col, std::initializer_list<LinePiece> pieces,
                 std::source_location where) {
  auto& pc = platform::machine();
  pc.Locate(row, col);
  for (const LinePiece& piece : pieces) {
    if (const auto* number = std::get_if<double>(&piece)) {
      PrintNumber(*number, where);
    } else {
      pc.Print(std::get<std::string_view>(piece));
    }
  }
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
