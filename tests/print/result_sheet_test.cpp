/*
 * Checks the bytes that PrintResultSheet sends to a printer. Each test fills a LeftResults with
 * texts and a result tag, prints into a RecordingPrinter and compares the recorded bytes with
 * expected lines that SheetBytes has turned into code-page bytes with CR LF. The layout and width
 * cases use field names or a run of x as texts, so a misplaced line shows by its content. The
 * fault cases print once without a fault to get the reference sheet, clear the recorded bytes, set
 * a fault and print again; PrintUntilFault hands back the error that this second run throws.
 */
#include "display/run_time_error.h"
#include "platform/codepage.h"
#include "print/result_sheet.h"
#include "support/case_name.h"
#include "support/recording_printer.h"
#include "support/scripted_machine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::RecordingPrinter;
using Fault = platform::PrinterFault;
using Lines = std::vector<std::string>;

// What a task leaves for the sheet.
struct LeftResults {
  // The tag selects the layout; a test that leaves it at None gets the analysis sheet without a
  // last line.
  ResultTag resultTag = ResultTag::None;
  ResultTexts results;
};

// The code-page bytes of UTF-8 lines, each ended by CR LF.
std::string SheetBytes(const Lines& lines) {
  std::string utf8;
  for (const auto& line : lines) {
    utf8 += line + "\r\n";
  }
  // The CR LF pairs are added before the conversion, so the whole sheet is converted in one go.
  // value() needs a successful conversion: an expected line with a character outside the code page
  // ends the test instead of comparing wrong bytes.
  return platform::FromUtf8(utf8).value();
}

// The member pointer lets one helper fill whichever text the caller names. The texts are held as
// code-page bytes, so a literal with ƒ, ² or ü has to come through here; assigned directly, it
// would leave its UTF-8 bytes in the field.
void Store(LeftResults& program, std::string ResultTexts::*field, const std::string& utf8) {
  program.results.*field = platform::FromUtf8(utf8).value();
}

// GoogleTest builds a new fixture for each test and each parameter, so the results start empty and
// the printer's record and counters start afresh.
class ResultSheet : public testing::Test {
protected:
  LeftResults program;

  RecordingPrinter printer;
};

// The vertex form with d = 2 and e = 3, as its task leaves it.
void StoreVertexFormExample(LeftResults& program) {
  using R = ResultTexts;
  Store(program, &R::sheetTitle, "Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3");
  Store(program, &R::sheetVertex, "Scheitelpunkt : S(-2; 3)");
  Store(program, &R::sheetDiscriminant, "Diskriminante : D = -3");
  Store(program, &R::sheetZeros, "keine Nullstellen,da D < 0 !");
  Store(program, &R::sheetIntercept, "Schnittpunkt mit der y-Achse : y =  7");
  Store(program, &R::sheetMonotony,
        "Monotonie : für x < -2 mon.fallend und für x > -2 mon.steigend");
  Store(program, &R::sheetDomain, "Definitionsbereich : alle reellen Zahlen");
  Store(program, &R::sheetRange, "Wertebereich : y >=  3");
  Store(program, &R::sheetToNormalForm, "umgewandelt in Normalform : y = ƒ(x) = x² +  4x +  7");
  program.resultTag = ResultTag::VertexForm;
}

TEST_F(ResultSheet, VertexFormExampleLineByLine) {
  StoreVertexFormExample(program);
  PrintResultSheet(printer, program.resultTag, program.results);
  EXPECT_EQ(printer.bytes,
            SheetBytes({"Ergebnisausdruck !",
                        "------------------",
                        "",
                        "Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3",
                        "",
                        "Scheitelpunkt : S(-2; 3)",
                        "",
                        "Diskriminante : D = -3",
                        "",
                        "keine Nullstellen,da D < 0 !",
                        "",
                        "Schnittpunkt mit der y-Achse : y =  7",
                        "",
                        "Monotonieverhalten :",
                        "Monotonie : für x < -2 mon.fallend und für x > -2 mon.steigend",
                        "",
                        "Definitionsbereich : alle reellen Zahlen",
                        "Wertebereich : y >=  3",
                        "",
                        "umgewandelt in Normalform : y = ƒ(x) = x² +  4x +  7",
                        ""}));
  // The printer gets the code page: ƒ 159, ² 253, ü 129.
  EXPECT_NE(printer.bytes.find("y = \x9F(x) = (x +  2)\xFD + 3\r\n"), std::string::npos);
  // The hex escape ends at the r because that is no hex digit. A letter from a to f right after
  // \x81 would be read as part of the escape, and the literal would have to be split there.
  EXPECT_NE(printer.bytes.find("f\x81r x"), std::string::npos);
  EXPECT_EQ(printer.documentsBegun, 1);
  EXPECT_EQ(printer.documentsEnded, 1);
}

// Every result line holds its own name, so that the sheet shows which it printed.
void StoreFieldNames(LeftResults& program) {
  using R = ResultTexts;
  // The names are plain ASCII, so they are assigned without the conversion that Store does. They
  // must differ from one another, or two swapped lines would go unnoticed.
  const std::pair<std::string R::*, const char*> fields[] = {
      {&R::sheetTitle, "title"},         {&R::sheetVertex, "vertex"},
      {&R::sheetDiscriminant, "discr"},  {&R::sheetZeros, "zeros"},
      {&R::sheetIntercept, "intercept"}, {&R::sheetDomain, "domain"},
      {&R::sheetRange, "range"},         {&R::sheetMonotony, "monotony"},
      {&R::sheetToNormalForm, "toNF"},   {&R::sheetToVertexForm, "toVF"},
      {&R::sheetShape, "shape"},         {&R::sheetStatement, "statement"},
      {&R::sheetLine1, "line1"},         {&R::sheetLine2, "line2"},
  };
  for (const auto& [field, name] : fields) {
    program.results.*field = name;
  }
}

// Three lines that open the sheet in every layout tested here; the empty one separates the head
// from the body.
const Lines kHead = {"Ergebnisausdruck !", "------------------", ""};

struct LayoutCase {
  const char* what;
  ResultTag tag;
  Lines body; // after the head, before the closing empty line
};

// GoogleTest finds this overload through the type's namespace and shows the case's name in its
// messages. It has to stay in the same namespace as LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.what;
}

class SheetLayouts : public ResultSheet, public testing::WithParamInterface<LayoutCase> {};

// Every text is filled whatever the tag, so a line that belongs to another layout would appear
// under its own name and break the comparison of the whole sheet.
TEST_P(SheetLayouts, FollowTheResultTag) {
  StoreFieldNames(program);
  program.resultTag = GetParam().tag;
  PrintResultSheet(printer, program.resultTag, program.results);
  Lines lines = kHead;
  lines.insert(lines.end(), GetParam().body.begin(), GetParam().body.end());
  lines.push_back("");
  EXPECT_EQ(printer.bytes, SheetBytes(lines));
}

// The part shared by the analysis layouts, up to the empty line after the range. A null lastLine
// adds nothing, so the None sheet ends with two empty lines: this one and the closing one that the
// test appends.
Lines AnalysisBody(const char* lastLine) {
  Lines body = {"title",
                "",
                "vertex",
                "",
                "discr",
                "",
                "zeros",
                "",
                "intercept",
                "",
                "Monotonieverhalten :",
                "monotony",
                "",
                "domain",
                "range",
                ""};
  if (lastLine != nullptr) {
    body.push_back(lastLine);
  }
  return body;
}

// Compared byte for byte, so the blank after the last colon of the result heading counts. The
// entry "statement" also serves the width test as the place where it puts its own lines.
const Lines kDeterminationBody = {
    "Aufgabenstellung :",
    "Gesucht ist die Quadratische Funktion mit der folgenden Eingeschaft :",
    "",
    "statement",
    "",
    "Ergebnis : Die gesucht Funktion lautet : ",
    "line1",
    "line2"};

// The three analysis forms differ in their last line, while the three determination tags share one
// body and differ in nothing on paper.
INSTANTIATE_TEST_SUITE_P(
    All, SheetLayouts,
    testing::Values(LayoutCase{"VertexForm", ResultTag::VertexForm, AnalysisBody("toNF")},
                    LayoutCase{"NormalForm", ResultTag::NormalForm, AnalysisBody("toVF")},
                    LayoutCase{"GeneralForm", ResultTag::GeneralForm, AnalysisBody("shape")},
                    LayoutCase{"None", ResultTag::None, AnalysisBody(nullptr)},
                    LayoutCase{"FromZeros", ResultTag::FromZeros, kDeterminationBody},
                    LayoutCase{"FromVertex", ResultTag::FromVertex, kDeterminationBody},
                    LayoutCase{"FromTwoPoints", ResultTag::FromTwoPoints, kDeterminationBody}),
    testing_support::ByField<&LayoutCase::what>{});

struct WidthCase {
  std::size_t length;
  Lines printed; // the statement as it comes out of the printer
};

void PrintTo(const WidthCase& c, std::ostream* out) {
  *out << c.length << " characters";
}

class PrinterLineWidth : public ResultSheet, public testing::WithParamInterface<WidthCase> {};

TEST_P(PrinterLineWidth, BreaksAfterThe80thCharacter) {
  StoreFieldNames(program);
  // A length of 0 leaves the statement empty, which must still print as one empty line.
  program.results.sheetStatement.assign(GetParam().length, 'x');
  program.resultTag = ResultTag::FromZeros;
  PrintResultSheet(printer, program.resultTag, program.results);
  Lines lines = kHead;
  for (const auto& line : kDeterminationBody) {
    // The expected statement may take several lines, so it replaces the single placeholder entry;
    // the other lines stay as they are.
    if (line == "statement") {
      lines.insert(lines.end(), GetParam().printed.begin(), GetParam().printed.end());
    } else {
      lines.push_back(line);
    }
  }
  lines.push_back("");
  EXPECT_EQ(printer.bytes, SheetBytes(lines));
}

const std::string k80(80, 'x');

// The break comes right after the 80th character, without waiting for an 81st. At 80 the
// statement's own line end therefore follows the break and leaves an empty line; 81 puts one x on
// the second line, and 160 gives two full lines and an empty one. At 79 there is no break.
INSTANTIATE_TEST_SUITE_P(All, PrinterLineWidth,
                         testing::Values(WidthCase{79, {std::string(79, 'x')}},
                                         WidthCase{80, {k80, ""}}, WidthCase{81, {k80, "x"}},
                                         WidthCase{160, {k80, k80, ""}}, WidthCase{0, {""}}),
                         testing_support::ByField<&WidthCase::length>{});

// The printer's record is not cleared between the two calls, so the second sheet must follow the
// first unchanged, in a document of its own.
TEST_F(ResultSheet, EachPressPrintsOneWholeSheet) {
  StoreFieldNames(program);
  program.resultTag = ResultTag::FromVertex;
  PrintResultSheet(printer, program.resultTag, program.results);
  const std::string once = printer.bytes;
  PrintResultSheet(printer, program.resultTag, program.results);
  EXPECT_EQ(printer.bytes, once + once);
  EXPECT_EQ(printer.documentsBegun, 2);
  EXPECT_EQ(printer.documentsEnded, 2);
}

TEST_F(ResultSheet, LeavesTheGraphScreenAsItWas) {
  testing_support::ScriptedMachine pc;
  pc.machine().SetMode(platform::ScreenMode::Graphics, 15, 10);
  pc.machine().Graphics().Circle(100, 100, 20, 4);
  pc.machine().Locate(5, 5);
  // A copy by value, taken after the circle is drawn; a reference would compare the screen with
  // itself.
  const platform::GraphicsScreen before = pc.machine().Graphics();
  StoreVertexFormExample(program);
  PrintResultSheet(printer, program.resultTag, program.results);
  EXPECT_EQ(pc.machine().PrintCursor(), (platform::CellPos{5, 5}));
  for (int y = 0; y < platform::GraphicsScreen::kHeight; ++y) {
    for (int x = 0; x < platform::GraphicsScreen::kWidth; ++x) {
      // ASSERT stops at the first differing pixel, where EXPECT would report each one of a changed
      // screen.
      ASSERT_EQ(pc.machine().Graphics().Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
    }
  }
}

struct FaultCase {
  const char* what;
  std::optional<Fault> atBegin;
  // Index of the first byte the printer refuses, so the same number of bytes has been kept before
  // it. byteFault matters only when this is set.
  std::optional<std::size_t> atByte;
  Fault byteFault;
  std::optional<Fault> atEnd;
  int error;
  std::size_t bytesKept; // npos: the whole sheet
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.what;
}

class PrinterFaults : public ResultSheet, public testing::WithParamInterface<FaultCase> {};

// The fault as the run-time error it raises.
RunTimeError PrintUntilFault(RecordingPrinter& printer, const LeftResults& program) {
  // Only a RunTimeError is caught; any other exception leaves the function and fails the test.
  // Where nothing is thrown, ADD_FAILURE records that and lets the function return a value, which
  // FAIL could not do here.
  try {
    PrintResultSheet(printer, program.resultTag, program.results);
  } catch (const RunTimeError& error) {
    return error;
  }
  ADD_FAILURE() << "no run-time error";
  return {};
}

TEST_P(PrinterFaults, AreRunTimeErrorsAndKeepWhatWasSent) {
  const FaultCase& c = GetParam();
  StoreVertexFormExample(program);
  PrintResultSheet(printer, program.resultTag, program.results);
  const std::string whole = printer.bytes;
  // Only the bytes are cleared. The document counters still hold the first run, which is why the
  // end of the test compares them with each other and not with fixed numbers.
  printer.bytes.clear();
  printer.faultAtBegin = c.atBegin;
  printer.faultAtByte = c.atByte;
  printer.byteFault = c.byteFault;
  printer.faultAtEnd = c.atEnd;
  const RunTimeError error = PrintUntilFault(printer, program);
  EXPECT_EQ(error.number, c.error);
  EXPECT_GT(error.line, 0);
  // For kAll, substr takes everything up to the end, so the whole sheet is expected.
  EXPECT_EQ(printer.bytes, whole.substr(0, c.bytesKept));
  EXPECT_FALSE(printer.open) << "the document is ended";
  EXPECT_EQ(printer.documentsEnded, printer.documentsBegun);
}

constexpr auto kAll = std::string::npos;

// The cases tie NotAnswering to error 24, OutOfPaper to 27 and WriteFailed to 57, wherever the
// fault strikes. With a fault at byte 17, the exclamation mark of the first line is refused and
// "Ergebnisausdruck " with its blank is kept. In the last case all bytes are accepted and the
// error comes from ending the document.
INSTANTIATE_TEST_SUITE_P(
    All, PrinterFaults,
    testing::Values(
        FaultCase{"NoPrinter", Fault::NotAnswering, {}, Fault::WriteFailed, {}, 24, 0},
        FaultCase{"NoPaperAtOnce", {}, 0, Fault::OutOfPaper, {}, 27, 0},
        FaultCase{"PaperRunsOut", {}, 300, Fault::OutOfPaper, {}, 27, 300},
        FaultCase{"WriteFails", {}, 41, Fault::WriteFailed, {}, 57, 41},
        FaultCase{"PrinterGoesAway", {}, 17, Fault::NotAnswering, {}, 24, 17},
        FaultCase{"JobRefusedAtTheEnd", {}, {}, Fault::WriteFailed, Fault::WriteFailed, 57, kAll}),
    testing_support::ByWhat());

TEST_F(ResultSheet, FaultsReportTheLineOfTheirPrintStatement) {
  StoreVertexFormExample(program);
  PrintResultSheet(printer, program.resultTag, program.results);
  const std::string whole = printer.bytes;
  // Each call prints the sheet anew up to the given byte, so the order of the calls does not
  // matter.
  const auto lineOfFaultAt = [&](std::size_t byte) {
    printer.bytes.clear();
    printer.faultAtByte = byte;
    printer.byteFault = Fault::OutOfPaper;
    return PrintUntilFault(printer, program).line;
  };
  const std::size_t title = whole.find("Die Scheitel");
  // The colon is needed: "Scheitelpunkt" alone would already match inside "Scheitelpunktsform" in
  // the title.
  const std::size_t vertex = whole.find("Scheitelpunkt :");
  const std::size_t last = whole.size() - 1;
  // Lines are compared with one another, not with fixed numbers, so the printing code may move as
  // long as its statements keep their order.
  EXPECT_EQ(lineOfFaultAt(title), lineOfFaultAt(title + 20)) << "one statement";
  EXPECT_LT(lineOfFaultAt(0), lineOfFaultAt(title));
  EXPECT_LT(lineOfFaultAt(title), lineOfFaultAt(vertex));
  EXPECT_LT(lineOfFaultAt(vertex), lineOfFaultAt(last));
}

} // namespace
