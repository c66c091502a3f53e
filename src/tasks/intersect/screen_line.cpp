/*
 * Prints text and number pieces in a row from a given position, then ends the line.
 */
#include "tasks/intersect/screen_line.h"

#include "display/number_text.h"
#include "platform/machine.h"

void PrintLineAt(int row, int col, std::initializer_list<LineItem> items,
                 std::source_location where) {
  auto& pc = platform::machine();
  pc.Locate(row, col);
  for (const LineItem& item : items) {
    if (const auto* piece = std::get_if<std::string_view>(&item)) {
      pc.Print(*piece);
    } else {
      // Passing where on keeps the caller's location instead of this one.
      PrintNumber(std::get<double>(item), where);
    }
  }
  pc.NewLine();
}
