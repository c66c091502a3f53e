#include "extras/extras_shared.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "platform/machine.h"
#include "program/graph_screen.h"
#include "program/program_state.h"
#include "screen/colours.h"
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "support/case_name.h"
#include "support/recorded_text.h"
#include "support/scripted_machine.h"
#include "support/scripted_session.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::RecordedText;
using testing_support::ScriptedMachine;
using testing_support::ScriptedSession;
namespace k = platform::key;

Transfer SomeTask(Session& /*session*/) {
  return Transfer::ToMainMenu();
}

class ExtrasFrame : public testing::Test {
protected:
  void SetUp() override { SetScreen(pc.machine(), kGraphicsMode, kYellow, kGreen); }
  // Runs until the frame leaves or the keys are used up.
  static std::optional<Transfer> Until(const std::function<Transfer()>& run) {
    try {
      return run();
    } catch (const platform::ProgramExit&) {
      return std::nullopt;
    }
  }
  std::optional<Transfer> Loop() {
    return Until([this] {
      return RunGraphScreen(pc.session, {WaitKey, [this] { ++redraws; }, SomeTask, kViewCommands});
    });
  }
  void Press(char key) { pc.Key(platform::KeyOfChar(static_cast<unsigned char>(key))); }
  std::string Status() const { return RecordedText(pc.machine(), 28, 63, 16); }
  int Pixel(int x, int y) const { return pc.machine().Graphics().Pixel(x, y); }
  // Whether the text cell shows any pixel in colour.
  bool CellHas(int row, int col, int colour) const {
    for (int y = 16 * (row - 1); y < 16 * row; ++y) {
      for (int x = 8 * (col - 1); x < 8 * col; ++x) {
        if (Pixel(x, y) == colour) {
          return true;
        }
      }
    }
    return false;
  }

  ScriptedSession pc;
  int redraws = 0;
};

struct ZoomCase {
  int scale;
  char key;
  int newScale;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
  *os << c.key << " at " << c.scale;
}

class Zoom : public ExtrasFrame, public testing::WithParamInterface<ZoomCase> {};

// At the limits the key still redraws.
TEST_P(Zoom, ChangesTheScaleWithinItsLimitsAndRedraws) {
  pc.session.graph.view.scale = GetParam().scale;
  Press(GetParam().key);
  EXPECT_FALSE(Loop().has_value()); // waiting for the next key
  EXPECT_EQ(pc.session.graph.view.scale, GetParam().newScale);
  EXPECT_EQ(redraws, 1);
}

INSTANTIATE_TEST_SUITE_P(All, Zoom,
                         testing::Values(ZoomCase{20, 'g', 25}, ZoomCase{130, 'g', 135},
                                         ZoomCase{135, 'g', 135}, ZoomCase{20, 'k', 15},
                                         ZoomCase{10, 'k', 5}, ZoomCase{5, 'k', 5}),
                         testing_support::ByField<&ZoomCase::scale>{});

TEST_F(ExtrasFrame, GridKeySwitchesTheGridAndRedraws) {
  Press('r');
  Loop();
  EXPECT_TRUE(pc.session.graph.view.gridFlag);
  Press('r');
  Loop();
  EXPECT_FALSE(pc.session.graph.view.gridFlag);
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(pc.session.graph.view.scale, 20);
}

TEST_F(ExtrasFrame, MenuKeysLeaveToTheMainMenu) {
  for (const platform::KeyCode key : {platform::KeyOfChar('m'), k::kEsc}) {
    pc.Key(key);
    const auto next = Loop();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->kind, Transfer::Kind::MainMenu);
  }
  EXPECT_EQ(redraws, 0);
}

// Printing, the store and upper-case letters are no commands here.
TEST_F(ExtrasFrame, EveryOtherKeyRestartsTheTask) {
  for (const platform::KeyCode key :
       {platform::KeyOfChar('d'), platform::KeyOfChar('s'), platform::KeyOfChar('c'),
        platform::KeyOfChar('z'), platform::KeyOfChar('G'), platform::KeyOfChar('K'),
        platform::KeyOfChar('M'), platform::KeyOfChar('R'), k::kEnter, k::kF1, k::kUp}) {
    pc.session.graph.view.scale = 40;
    pc.Key(key);
    const auto next = Loop();
    ASSERT_TRUE(next.has_value()) << std::hex << key;
    EXPECT_EQ(next->kind, Transfer::Kind::Entry);
    EXPECT_EQ(next->entry, &SomeTask);
    EXPECT_EQ(pc.session.graph.view.scale, 40);
  }
  EXPECT_EQ(redraws, 0);
  EXPECT_FALSE(pc.session.graph.stored.has_value());
  EXPECT_EQ(pc.machine().BeepCount(), 0);
}

// The curve sees the waiting text while it is plotted, and the menu hint
// covers it afterwards; a zoom to a new scale plots again under the waiting
// text.
TEST_F(ExtrasFrame, TheGraphPartShowsWhileItPlots) {
  std::vector<std::string> seen;
  const ExtrasCurve curve{[&](double x) -> std::optional<double> {
                            if (x == -7) {
                              seen.push_back(Status());
                            }
                            return 0.0;
                          },
                          0.5};
  Press('k');
  Press('k');
  EXPECT_FALSE(Until([&] {
                 return ExtrasGraphPart(pc.session, curve, SomeTask, {"Die Kurve"});
               }).has_value());
  EXPECT_EQ(seen, std::vector<std::string>(3, "Bitte warten !!!"));
  EXPECT_EQ(Status(), ">m<...zum Menü !");
  EXPECT_TRUE(CellHas(28, 63, kBlue));
  EXPECT_FALSE(CellHas(28, 63, kYellow));
  EXPECT_EQ(pc.session.graph.view.scale, 10);
  const GraphView& s = pc.session.graph.view;
  EXPECT_EQ(s.originX, 320);
  EXPECT_EQ(s.originY, 200);
  EXPECT_EQ(s.colourScheme, 4);
  EXPECT_EQ(Pixel(320 + 100, 200 - 100), kLightGreen);
  EXPECT_EQ(Pixel(320, 200 - 100), kBrown);
  EXPECT_EQ(Pixel(320 + 50, 200), kDarkGrey); // y = 0 over the axis
}

// Held at the zoom limit or toggling the grid, "k" and "r" draw the curve
// again without evaluating it: its pixels at a scale are worked out once.
TEST_F(ExtrasFrame, ARedrawAtAScaleSeenBeforeEvaluatesNothing) {
  int calls = 0;
  const ExtrasCurve curve{[&calls](double x) -> std::optional<double> {
                            ++calls;
                            return x / 2;
                          },
                          0.01};
  GraphView view{320, 200, 4, 5, false};
  PlotExtrasFunction(pc.machine().Graphics(), view, curve);
  view.scale = 10;
  PlotExtrasFunction(pc.machine().Graphics(), view, curve);
  const int onceEach = calls;
  calls = 0;
  SetScreen(pc.machine(), kGraphicsMode, kYellow, kGreen);
  pc.session.graph.view.scale = 5;
  for (const char key : {'k', 'k', 'r', 'k', 'r', 'g', 'k'}) {
    Press(key);
  }
  EXPECT_FALSE(Until([&] {
                 return ExtrasGraphPart(pc.session, curve, SomeTask, {"Die Kurve"});
               }).has_value());
  EXPECT_EQ(pc.session.graph.view.scale, 5);
  EXPECT_EQ(calls, onceEach);
  EXPECT_EQ(Pixel(320 + 50, 200 - 25), kDarkGrey); // (10, 5)
}

struct ClipCase {
  int scale;
  double y;
  int x;      // pixel column, from the origin
  int colour; // of the pixel at (x, -y·scale)
};

void PrintTo(const ClipCase& c, std::ostream* os) {
  *os << "y = " << c.y << " at scale " << c.scale << ", column " << c.x;
}

class Clip : public ExtrasFrame, public testing::WithParamInterface<ClipCase> {};

// A point is drawn only strictly inside 190 pixels sideways and 140 up or down.
TEST_P(Clip, DrawsOnlyStrictlyInsideThePanel) {
  const ClipCase& c = GetParam();
  pc.session.graph.view.scale = c.scale;
  DrawGraphPanel(pc.machine().Graphics(), pc.session.graph.view, 320, 200, 4);
  const double y = c.y;
  PlotExtrasFunction(pc.machine().Graphics(), pc.session.graph.view, {[y](double) { return y; }});
  EXPECT_EQ(Pixel(320 + c.x, static_cast<int>(std::lround(200 - c.scale * c.y))), c.colour);
}

INSTANTIATE_TEST_SUITE_P(
    All, Clip,
    testing::Values(ClipCase{20, 6.95, 100, kDarkGrey}, ClipCase{20, 7, 100, kLightGreen},
                    ClipCase{20, -7, 100, kLightGreen}, ClipCase{20, -6.95, -100, kDarkGrey},
                    ClipCase{5, 0, -189, kDarkGrey}, ClipCase{5, 0, 189, kDarkGrey},
                    ClipCase{135, 1.03, 135, kDarkGrey}, ClipCase{135, 1.04, 135, kLightGreen},
                    ClipCase{20, 0, 180, kDarkGrey}, ClipCase{20, 0, 181, kBrown}),
    testing_support::ByField<&ClipCase::y>{});

struct OneText {
  std::string n;
};

// A task on the frame with the Extras look: the dialog until "100" is no
// longer the entry, then the headline, the panel and its rows.
std::vector<std::string> asked;

const TaskDeclaration<OneText, std::string, std::string> kTestTask = {
    .look = ExtrasLook(kYellow, kBlue),
    .dialogRow = kExtrasDialogRow,
    .dialogHeight = 9,
    .dialogTitle = "Unterprogramm >Test<",
    .items = [](OneText& in) -> std::vector<TaskDialogItem> {
      return {ScreenText(5, "Gib nun bitte n ein !"), NumberFields(6, {{"n = ", &in.n}})};
    },
    .read =
        [](const OneText& in) {
          asked.push_back(in.n);
          return in.n;
        },
    .valid = [](const std::string& n) { return n != "100"; },
    .title = [](const std::string&) { return std::string("Die Funktion"); },
    .compute = [](const std::string& n) { return "n = " + n; },
    .rows = [](const std::string& r) -> std::vector<ResultRow> { return {OnScreen(24, 4, {r})}; },
    .graph = [](Session&, const std::string&, Entry) { return Transfer::ToMainMenu(); },
};

// The dialog opens at row 3 the first time; a refused entry beeps and shows
// the dialog again with what was typed. Then the headline in the screen's
// foreground, the panel frame and the rows in the panel colour.
TEST_F(ExtrasFrame, ATaskAsksUntilItsEntriesAreAcceptedThenShowsItsPanel) {
  asked.clear();
  pc.Type("100").Key(k::kPgDn).Key(k::kEsc).Key(k::kBackspace, 3).Type("7").Key(k::kPgDn);
  EXPECT_EQ(TaskEntry<kTestTask>(pc.session).kind, Transfer::Kind::MainMenu);
  EXPECT_EQ(asked, (std::vector<std::string>{"100", "100", "7"}));
  EXPECT_EQ(pc.machine().BeepCount(), 2);
  EXPECT_EQ((pc.session.program.forms.Of<OneText>().dialogRow), 3);
  EXPECT_EQ(pc.session.program.dialogColumn, 7); // centred, and written back
  EXPECT_EQ(pc.machine().Mode(), platform::ScreenMode::Graphics);
  EXPECT_EQ(RecordedText(pc.machine(), 2, 34, 12), "Die Funktion");
  EXPECT_TRUE(CellHas(2, 34, kYellow));
  EXPECT_EQ(RecordedText(pc.machine(), 24, 4, 5), "n = 7");
  EXPECT_TRUE(CellHas(24, 4, kBlue));
  EXPECT_EQ(Pixel(12, 364), kWhite);
  EXPECT_EQ(Pixel(628, 452), kWhite);
  EXPECT_EQ(Pixel(300, 455), kDarkGrey); // the shadow
  EXPECT_EQ(Pixel(300, 300), kGreen);
}

} // namespace
