/*
 * Prints a task's results from constant tables of rows. PrintResultSheet sends the head, then the
 * determination or the analysis lines as the tag decides, and a closing empty line. Rows for
 * stored results name a member of ResultTexts, so their text is read only while printing. Each row
 * goes to SheetPrinter with its own source position, and Finish must come last to end the
 * document.
 */
#include "print/result_sheet.h"

#include "display/result_texts.h"
#include "platform/codepage.h"
#include "print/sheet_printer.h"

#include <algorithm>
#include <array>

namespace {

// One printed line: a fixed text or a stored result line. Each row keeps its
// own source line, which a printer fault while printing it reports.
struct SheetRow {
  // Used only when stored is null; empty with a null stored, it prints a blank line.
  std::string_view fixed;
  // A pointer to a member, not to a string, so the tables can be constants that exist before any
  // results do.
  std::string ResultTexts::*stored = nullptr;
  std::source_location where;
};

// The default argument is evaluated where Fixed is called, so where holds the line of the table
// row, not this one. Stored and Empty work the same way.
constexpr SheetRow Fixed(std::string_view text,
                         std::source_location where = std::source_location::current()) {
  return {text, nullptr, where};
}
constexpr SheetRow Stored(std::string ResultTexts::*line,
                          std::source_location where = std::source_location::current()) {
  return {{}, line, where};
}
constexpr SheetRow Empty(std::source_location where = std::source_location::current()) {
  return {{}, nullptr, where};
}

using R = ResultTexts;

constexpr std::array kHead = {
    Fixed("Ergebnisausdruck !"_cp),
    Fixed("------------------"_cp),
    Empty(),
};

constexpr std::array kAnalysis = {
    Stored(&R::sheetTitle),
    Empty(),
    Stored(&R::sheetVertex),
    Empty(),
    Stored(&R::sheetDiscriminant),
    Empty(),
    Stored(&R::sheetZeros),
    Empty(),
    Stored(&R::sheetIntercept),
    Empty(),
    Fixed("Monotonieverhalten :"_cp),
    Stored(&R::sheetMonotony),
    Empty(),
    Stored(&R::sheetDomain),
    Stored(&R::sheetRange),
    Empty(),
};

struct TaggedRow {
  ResultTag tag;
  SheetRow row;
};

// The analysis sheet's last line belongs to the form the task started from.
constexpr std::array kAnalysisLastLine = {
    TaggedRow{ResultTag::VertexForm, Stored(&R::sheetToNormalForm)},
    TaggedRow{ResultTag::NormalForm, Stored(&R::sheetToVertexForm)},
    TaggedRow{ResultTag::GeneralForm, Stored(&R::sheetShape)},
};

// These tags select the determination lines; any other tag gets the analysis.
constexpr std::array kDeterminationTags = {ResultTag::FromZeros, ResultTag::FromVertex,
                                           ResultTag::FromTwoPoints};

constexpr std::array kDetermination = {
    Fixed("Aufgabenstellung :"_cp),
    Fixed("Gesucht ist die Quadratische Funktion mit der folgenden Eingeschaft :"_cp),
    Empty(),
    Stored(&R::sheetStatement),
    Empty(),
    Fixed("Ergebnis : Die gesucht Funktion lautet : "_cp),
    Stored(&R::sheetLine1),
    Stored(&R::sheetLine2),
};

// A named row because its position serves twice: for the line itself and for a fault when the
// document is ended.
constexpr SheetRow kClosingLine = Empty();

// The sheet's name in a print queue (UTF-8), after the task it comes from.
constexpr std::string_view kSheetTitle = "Ergebnisausdruck";

struct TaggedTitle {
  ResultTag tag;
  std::string_view task;
};

constexpr std::array kTaskTitles = {
    TaggedTitle{ResultTag::VertexForm, "Scheitelpunktsform"},
    TaggedTitle{ResultTag::NormalForm, "Normalform"},
    TaggedTitle{ResultTag::GeneralForm, "allgemeine Form"},
    TaggedTitle{ResultTag::FromZeros, "Nullstellen vorgegeben"},
    TaggedTitle{ResultTag::FromVertex, "Scheitelpunkt vorgegeben"},
    TaggedTitle{ResultTag::FromTwoPoints, "zwei Punkte vorgegeben"},
};

// NormalForm gives "Ergebnisausdruck: Normalform"; a tag without an entry gives the bare sheet
// title.
std::string SheetTitle(ResultTag tag) {
  const auto task = std::find_if(kTaskTitles.begin(), kTaskTitles.end(),
                                 [&](const auto& t) { return t.tag == tag; });
  return task == kTaskTitles.end() ? std::string(kSheetTitle)
                                   : std::string(kSheetTitle) + ": " + std::string(task->task);
}

} // namespace

void PrintResultSheet(platform::PrinterPort& printer, ResultTag tag, const ResultTexts& results) {
  SheetPrinter sheet(printer, SheetTitle(tag));
  const auto print = [&](const SheetRow& row) {
    sheet.PrintLine(row.stored != nullptr ? std::string_view(results.*row.stored) : row.fixed,
                    row.where);
  };
  std::ranges::for_each(kHead, print);
  if (std::ranges::find(kDeterminationTags, tag) != kDeterminationTags.end()) {
    std::ranges::for_each(kDetermination, print);
  } else {
    std::ranges::for_each(kAnalysis, print);
    // At most one row matches, since each tag is listed once; for a tag not listed the analysis
    // ends without this line.
    for (const auto& tagged : kAnalysisLastLine) {
      if (tagged.tag == tag) {
        print(tagged.row);
      }
    }
  }
  print(kClosingLine);
  sheet.Finish(kClosingLine.where);
}
