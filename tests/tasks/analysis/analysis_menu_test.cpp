// The analysis tasks reached from the menu, with what survives a return to it.
#include "graph/graph_view.h"
#include "shell/screen_loop.h"
#include "tasks/analysis/analysis_task_test.h"

namespace {

using namespace analysis_test;
namespace k = platform::key;

class FromTheMenu : public AnalysisTaskTest {
protected:
  void RunProgram() {
    EXPECT_THROW(RunScreens(pc.session, Transfer::ToMainMenu()), platform::ProgramExit);
  }
};

// y = x² stored in the vertex-form task, drawn into the normal-form picture
// of y = x² - 4 with that task's origin (420, 210) and scale.
TEST_F(FromTheMenu, TheStoredFunctionIsDrawnIntoAnotherTasksPicture) {
  for (const bool drawStored : {false, true}) {
    pc.Restart();
    pc.Key(k::kEnter).Type("s").Key(k::kPgDn).Type("sm");
    pc.Key(k::kEnter).Type("n").Type("0").Key(k::kTab).Type("-4").Key(k::kPgDn).Type("g");
    if (drawStored) {
      pc.Type("z");
    }
    RunProgram();
    EXPECT_EQ(pc.session.graph.view.scale, 25);
    const int stored = drawStored ? 8 : 15;
    EXPECT_EQ(Pixel(420 + 25, 210 - 25), stored) << drawStored;
    EXPECT_EQ(Pixel(420 - 50, 210 - 100), stored) << drawStored;
    EXPECT_EQ(Pixel(420 + 25, 220 - 25), 15) << drawStored; // not at the first task's origin
    EXPECT_EQ(Pixel(420 + 25, 210 + 75), 8) << drawStored;  // the current curve
  }
}

TEST_F(FromTheMenu, MOrEscResetsEntriesAndScaleButKeepsStoreAndGrid) {
  for (const platform::KeyCode leave : {platform::KeyOfChar('m'), k::kEsc}) {
    pc.Restart();
    pc.Key(k::kEnter).Type("s").Type("2").Key(k::kTab).Type("3").Key(k::kPgDn).Type("grs");
    pc.Key(leave);
    RunProgram();
    const ProgramState& s = pc.session.program;
    EXPECT_EQ(pc.machine().Mode(), platform::ScreenMode::Text);
    EXPECT_EQ(pc.TextAt(1, 2, 8), "Parabolx");
    EXPECT_EQ(pc.session.graph.view.scale, 20);
    EXPECT_EQ(s.resultTag, ResultTag::None);
    EXPECT_EQ(pc.session.graph.view.gridFlag, true);
    ASSERT_TRUE(pc.session.graph.stored.has_value());
    EXPECT_EQ(pc.session.graph.stored->b, 4);
    EXPECT_EQ(pc.session.graph.stored->c, 7);
    // The dialog opens again where it was, its fields empty.
    pc.Key(k::kEnter).Type("s");
    RunProgram();
    EXPECT_EQ(pc.TextAt(3, 7, 1), "╔"_cp);
    EXPECT_EQ(pc.TextAt(9, 9, 21), "d =               e =");
  }
}

TEST_F(FromTheMenu, ScaleAndGridSurviveARestart) {
  pc.Key(k::kEnter).Type("a").Type("1").Key(k::kPgDn).Type("ggr").Key(k::kEnter);
  pc.Key(k::kPgDn);
  RunProgram();
  EXPECT_EQ(pc.session.graph.view.scale, 30);
  EXPECT_EQ(pc.session.graph.view.gridFlag, true);
  EXPECT_EQ(Pixel(420 + 30, 220 - 60), 4); // a grid dot at scale 30
  EXPECT_EQ(Pixel(420 + 30, 220 - 30), 8); // y = x² at scale 30
}

} // namespace
