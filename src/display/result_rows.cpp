/*
 * Rows are described first and written later: the builders only store pieces, and ShowResultRows
 * then takes each row in turn, runs its drawing, prints it and fills its sheet line. Screen and
 * sheet text both go through LinePieces, and the stored source position travels along to the
 * writing calls.
 */
#include "display/result_rows.h"

#include "display/line_pieces.h"

#include <utility>

namespace {

// Views into the row's own texts, which outlive them.
std::vector<LinePiece> LinePieces(const std::vector<RowPiece>& pieces) {
  std::vector<LinePiece> line;
  line.reserve(pieces.size());
  for (const RowPiece& piece : pieces) {
    if (const auto* text = std::get_if<std::string>(&piece)) {
      line.emplace_back(std::string_view(*text));
    } else if (const auto* fixed = std::get_if<std::string_view>(&piece)) {
      line.emplace_back(*fixed);
    } else {
      line.emplace_back(std::get<double>(piece));
    }
  }
  return line;
}

} // namespace

ResultRow OnScreen(int row, int col, std::initializer_list<RowPiece> shown,
                   std::source_location where) {
  return {row, col, shown, nullptr, {}, where, {}};
}

ResultRow OnBoth(int row, int col, std::initializer_list<RowPiece> shown, SheetField sheet,
                 std::initializer_list<RowPiece> sheetLine, std::source_location where) {
  return {row, col, shown, sheet, sheetLine, where, {}};
}

ResultRow OnSheet(SheetField sheet, std::initializer_list<RowPiece> line,
                  std::source_location where) {
  return {0, 0, {}, sheet, line, where, {}};
}

ResultRow Drawn(std::function<void(platform::Machine&)> draw, std::source_location where) {
  return {0, 0, {}, nullptr, {}, where, std::move(draw)};
}

void ShowResultRows(platform::Machine& pc, ResultTexts& sheet, std::span<const ResultRow> rows) {
  for (const ResultRow& row : rows) {
    if (row.drawn) {
      row.drawn(pc);
    }
    // Row 0 marks a row that is not printed; OnSheet and Drawn both rely on it.
    if (row.row != 0) {
      PrintLineAt(pc, row.row, row.col, LinePieces(row.shown), row.where);
    }
    // The member pointer picks the field within this sheet. Assigning replaces the old text, so of
    // two rows naming the same field the later one wins.
    if (row.sheet != nullptr) {
      sheet.*row.sheet =
          JoinLine(LinePieces(row.sheetLine.empty() ? row.shown : row.sheetLine), row.where);
    }
  }
}
