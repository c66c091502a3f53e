#include "display/line_pieces.h"

#include "display/number_text.h"
#include "platform/machine.h"

#include <algorithm>
#include <string_view>

namespace {

// The characters NumberText writes after the sign position.
bool IsNumberChar(char c) {
  return std::string_view("0123456789.E+-").find(c) != std::string_view::npos;
}

} // namespace

void PrintLineAt(platform::Machine& pc, int row, int col, std::initializer_list<LinePiece> pieces,
                 std::source_location where) {
  PrintLineAt(pc, row, col, std::span<const LinePiece>(pieces.begin(), pieces.size()), where);
}

void PrintLineAt(platform::Machine& pc, int row, int col, std::span<const LinePiece> pieces,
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
  // rather than wrapped into them, and before a number that would lose digits.
  const auto room = static_cast<std::size_t>(std::max(0, platform::TextScreen::kColumns + 1 - col));
  if (text.size() > room) {
    std::size_t kept = room;
    if (IsNumberChar(text[kept])) {
      while (kept > 0 && IsNumberChar(text[kept - 1])) {
        --kept;
      }
    }
    text.resize(kept);
  }
  pc.Locate(row, col);
  pc.Print(text);
  pc.NewLine();
}

std::string JoinLine(std::initializer_list<LinePiece> pieces, std::source_location where) {
  return JoinLine(std::span<const LinePiece>(pieces.begin(), pieces.size()), where);
}

std::string JoinLine(std::span<const LinePiece> pieces, std::source_location where) {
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
