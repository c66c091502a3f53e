// The result lines of a task as rows: where a line stands beside the graph,
// its pieces, and the line of the result sheet it also fills. One routine
// writes both, so that screen and sheet cannot drift apart.
#pragma once

#include "display/result_texts.h"
#include "platform/machine.h"

#include <functional>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A fixed piece, a text the task made, or a number (written as PrintLineAt
// and JoinLine write them).
using RowPiece = std::variant<std::string_view, std::string, double>;
using SheetField = std::string ResultTexts::*;

struct ResultRow {
  int row = 0; // 0: on the sheet only
  int col = 0;
  std::vector<RowPiece> shown;
  SheetField sheet = nullptr;      // the sheet line it fills, if any
  std::vector<RowPiece> sheetLine; // that line; the shown pieces where empty
  std::source_location where;      // the row's own line, which a fault reports
  // Set for a part that is drawn rather than written (a table), in its turn.
  std::function<void(platform::Machine&)> drawn;
};

// A row on the screen only.
ResultRow OnScreen(int row, int col, std::initializer_list<RowPiece> shown,
                   std::source_location where = std::source_location::current());
// A row on the screen that is also the sheet line, or fills it with sheetLine.
ResultRow OnBoth(int row, int col, std::initializer_list<RowPiece> shown, SheetField sheet,
                 std::initializer_list<RowPiece> sheetLine = {},
                 std::source_location where = std::source_location::current());
// A sheet line not shown.
ResultRow OnSheet(SheetField sheet, std::initializer_list<RowPiece> line,
                  std::source_location where = std::source_location::current());

// A part drawn in its turn among the rows.
ResultRow Drawn(std::function<void(platform::Machine&)> draw,
                std::source_location where = std::source_location::current());

// Writes each row in order in the current colours and fills its sheet line.
void ShowResultRows(platform::Machine& pc, ResultTexts& sheet, std::span<const ResultRow> rows);
