// The sheet as a print queue with a driver lays it out: PX10's longest lines
// whole, one printed line each, in the sheet's own line spacing, inside
// margins of 15 mm on A4 and on Letter, whatever the queue's own margins.
// The text filter embeds its font without a text mapping, so the printed
// characters are read back by their glyphs in the system's monospaced font.
#include "platform/codepage.h"
#include "print/print_server.h"
#include "support/case_name.h"
#include "support/file_printer_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using print_testing::kPrintingWait;
using print_testing::PrintServer;

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kMarginPoints = 15 * kPointsPerMm;
constexpr double kTolerancePoints = 1;
constexpr int kSheetColumns = 80;

// Two points whose function has an 80-character line and one longer, which
// PX10 itself breaks after the 80th character.
const std::string kLongestSheet =
    "key Right\nkey Down\nkey Down 2\nkey Enter\ntype 0.0000011\nkey Tab\ntype 7\nkey Tab\n"
    "type 2e-7\nkey Tab\ntype 9.99999999999999\nkey PgDn\nkey d\n";

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return out;
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    out.append(buffer, n);
  }
  ::pclose(pipe);
  return out;
}

// What the text filter's font shows for each of its glyphs.
std::map<unsigned, char32_t> GlyphCharacters(const std::string& fontFile) {
  std::map<unsigned, char32_t> characters;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    return characters;
  }
  if (FT_New_Face(library, fontFile.c_str(), 0, &face) == 0) {
    FT_UInt glyph = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0;
         c = FT_Get_Next_Char(face, c, &glyph)) {
      characters.emplace(glyph, static_cast<char32_t>(c));
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return characters;
}

char32_t FirstCharacter(const std::string& utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int n = 1; n <= extra; ++n) {
    c = (c << 6) | (static_cast<unsigned char>(utf8[n]) & 0x3F);
  }
  return c;
}

struct PrintedLine {
  double baseline = 0; // from the top of the page, in points
  double left = 0;
  double right = 0;
  std::string text; // UTF-8
};

// The lines of the document's pages, top to bottom, as glyphs placed on them.
std::vector<PrintedLine> PrintedLines(const fs::path& document,
                                      const std::map<unsigned, char32_t>& characters) {
  const std::string placed =
      Output("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -dTextFormat=0 -o - '" +
             document.string() + "'");
  static const std::regex kGlyph(
      R"re(<char bbox="([-0-9.]+) ([-0-9.]+) ([-0-9.]+) [-0-9.]+" c="(&#x([0-9a-fA-F]+);|&(\w+);|[^"&]+)"/>)re");
  static const std::map<std::string, char32_t> kEntities = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::vector<PrintedLine> lines;
  for (auto it = std::sregex_iterator(placed.begin(), placed.end(), kGlyph);
       it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    char32_t glyph = 0;
    if (m[5].matched) {
      glyph = static_cast<char32_t>(std::stoul(m[5].str(), nullptr, 16));
    } else if (m[6].matched) {
      glyph = kEntities.at(m[6].str());
    } else {
      glyph = FirstCharacter(m[4].str());
    }
    const double left = std::stod(m[1].str());
    const double baseline = std::stod(m[2].str());
    const double right = std::stod(m[3].str());
    if (lines.empty() || std::abs(lines.back().baseline - baseline) > 0.5) {
      lines.push_back({baseline, left, right, ""});
    }
    const auto shown = characters.find(glyph);
    platform::AppendUtf8(lines.back().text, shown != characters.end() ? shown->second : U'?');
    lines.back().right = right;
  }
  return lines;
}

// A driver for a printer that takes PDF, on A4 or Letter, its printable area
// inset from the paper's edges.
std::string Driver(const std::string& paper, int insetPoints) {
  struct Paper {
    const char* name;
    int width;
    int height;
  };
  std::string sizes;
  std::string areas;
  std::string dimensions;
  for (const Paper p : {Paper{"A4", 595, 842}, Paper{"Letter", 612, 792}}) {
    const std::string size = std::to_string(p.width) + " " + std::to_string(p.height);
    sizes +=
        std::string("*PageSize ") + p.name + ": \"<</PageSize[" + size + "]>>setpagedevice\"\n";
    areas += std::string("*ImageableArea ") + p.name + ": \"" + std::to_string(insetPoints) + " " +
             std::to_string(insetPoints) + " " + std::to_string(p.width - insetPoints) + " " +
             std::to_string(p.height - insetPoints) + "\"\n";
    dimensions += std::string("*PaperDimension ") + p.name + ": \"" + size + "\"\n";
  }
  return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
         "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"PX10TEST.PPD\"\n"
         "*Manufacturer: \"PX10\"\n*Product: \"(PX10 test printer)\"\n"
         "*ModelName: \"PX10 test printer\"\n*ShortNickName: \"PX10 test printer\"\n"
         "*NickName: \"PX10 test printer\"\n*PSVersion: \"(3010) 0\"\n*LanguageLevel: \"3\"\n"
         "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
         "*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n"
         "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
         "*DefaultPageSize: " +
         paper + "\n" + sizes +
         "*CloseUI: *PageSize\n"
         "*DefaultImageableArea: " +
         paper + "\n" + areas + "*DefaultPaperDimension: " + paper + "\n" + dimensions;
}

struct QueueCase {
  const char* what;
  std::string paper;
  int insetPoints;      // of the printable area
  std::string defaults; // lpadmin options of the queue
  double width;         // of the paper, in points
  double height;
};

void PrintTo(const QueueCase& c, std::ostream* out) {
  *out << c.what;
}

class QueueLayout : public PrintServer, public testing::WithParamInterface<QueueCase> {};

TEST_P(QueueLayout, HoldsTheLongestLinesWholeInsideTheMargins) {
  const auto& c = GetParam();
  ASSERT_TRUE(fs::exists(fs::path(print_testing::kFilters) / "texttopdf"))
      << "the text filter is missing: run scripts/install-deps.sh";
  const std::string fontFile = Output("fc-match -f '%{file}' monospace");
  const auto characters = GlyphCharacters(fontFile);
  ASSERT_FALSE(characters.empty()) << "no monospaced font: " << fontFile;
  AddQueue(true, Driver(c.paper, c.insetPoints), c.defaults);

  // The sheet as PX10 sends it: its lines, the empty ones too.
  const fs::path file = base / "sheet.prn";
  const auto onFile =
      testing_support::Play("px10", kLongestSheet, "--printer '" + file.string() + "'");
  ASSERT_EQ(onFile.status, 0) << onFile.errors;
  std::vector<std::string> sheet(1);
  for (const char byte : print_testing::ReadFile(file)) {
    if (byte == '\n') {
      sheet.emplace_back();
    } else if (byte != '\r') {
      sheet.back() += platform::PrinterUtf8(static_cast<unsigned char>(byte));
    }
  }
  sheet.pop_back();
  const auto columns = [](const std::string& line) { return platform::FromUtf8(line)->size(); };
  ASSERT_TRUE(std::ranges::any_of(sheet, [&](const auto& line) {
    return columns(line) == kSheetColumns;
  })) << "the sheet has a line of 80 characters";

  const auto run = testing_support::Play("px10", kLongestSheet, kPrintingWait);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto jobs = Jobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "Ergebnisausdruck: zwei Punkte vorgegeben");
  const auto printed = PrintedLines(jobs[0].document, characters);
  ASSERT_FALSE(printed.empty()) << "no text in the printed document";

  // Each line of text on its own printed line, every printed line one of the
  // sheet's, at its place in the sheet's spacing.
  const double pitch = 72.0 / 6;
  std::vector<std::string> expected;
  std::vector<std::string> got;
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    const auto end = sheet[i].find_last_not_of(' ');
    if (end != std::string::npos) {
      expected.push_back(std::to_string(i) + ": " + sheet[i].substr(0, end + 1));
    }
  }
  for (const auto& line : printed) {
    const auto end = line.text.find_last_not_of(' ');
    const long row = std::lround((line.baseline - printed.front().baseline) / pitch);
    got.push_back(std::to_string(row) + ": " + line.text.substr(0, end + 1));
  }
  EXPECT_EQ(got, expected);

  for (const auto& line : printed) {
    EXPECT_GE(line.left, kMarginPoints - kTolerancePoints) << line.text;
    EXPECT_LE(line.right, c.width - kMarginPoints + kTolerancePoints) << line.text;
    EXPECT_GE(line.baseline, kMarginPoints) << line.text;
    EXPECT_LE(line.baseline, c.height - kMarginPoints) << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Queues, QueueLayout,
    testing::Values(QueueCase{"A4 printing to the edge", "A4", 0, "", 595, 842},
                    QueueCase{"A4 with a laser printer's edge", "A4", 12, "", 595, 842},
                    QueueCase{"A4 with margins of its own", "A4", 0,
                              "-o page-left-default=12 -o page-right-default=12", 595, 842},
                    QueueCase{"Letter with a laser printer's edge", "Letter", 12, "", 612, 792}),
    testing_support::ByWhat{});

} // namespace
