// Runs an analysis task in-process on typed entries and checks what it shows
// beside the graph and what it leaves for the result sheet.
#pragma once

#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "program/program_state.h"
#include "program/transfer.h"
#include "screen/window.h"
#include "support/recorded_text.h"
#include "support/scripted_machine.h"
#include "support/scripted_session.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace analysis_test {

using SheetField = std::string ResultTexts::*;

struct TaskCase {
  const char* what;
  std::vector<std::string> entries;              // one a field
  std::vector<std::pair<int, std::string>> rows; // graphics text rows from column 1; "" empty
  std::vector<std::pair<SheetField, std::string>> sheet;
};

inline void PrintTo(const TaskCase& c, std::ostream* os) {
  *os << c.what;
}

class AnalysisTaskTest : public testing::Test {
protected:
  // Types the entries into the fields, Tab between them, and ends the dialog with PgDn.
  void Enter(const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) {
        pc.Key(platform::key::kTab);
      }
      pc.Type(entries[i]);
    }
    pc.Key(platform::key::kPgDn);
  }
  // The task on the entries, left with "m" at the prompt.
  Transfer Analyse(Entry task, const std::vector<std::string>& entries) {
    Enter(entries);
    pc.Type("m");
    const Transfer next = task(pc.session);
    EXPECT_FALSE(pc.InputsLeft());
    return next;
  }
  std::string Row(int row) const { return testing_support::RecordedRow(pc.machine(), row); }
  std::string Sheet(SheetField field) const {
    return platform::ToUtf8(pc.session.program.results.*field);
  }
  int Pixel(int x, int y) const { return pc.machine().Graphics().Pixel(x, y); }

  void ExpectCase(Entry task, const TaskCase& c) {
    const Transfer next = Analyse(task, c.entries);
    EXPECT_EQ(next.kind, Transfer::Kind::MainMenu);
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(Row(row), text) << "row " << row;
    }
    for (const auto& [field, text] : c.sheet) {
      EXPECT_EQ(Sheet(field), text);
    }
  }

  testing_support::ScriptedSession pc;
};

// The row as written from column 3.
inline std::pair<int, std::string> At(int row, const std::string& text) {
  return {row, text.empty() ? text : "  " + text};
}

// The headline centred in row 2 by its length in code-page characters.
inline std::pair<int, std::string> Headline(const std::string& text) {
  const int length = static_cast<int>(platform::FromUtf8(text).value().size());
  return {2, std::string(static_cast<std::size_t>((81 - length) / 2 - 1), ' ') + text};
}

} // namespace analysis_test
