#include "platform/play_script.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using platform::InputEvent;
using Kind = InputEvent::Kind;

TEST(PlayScript, ParsesEveryCommand) {
  const auto steps = platform::ParseScript("# a comment\n"
                                           "\n"
                                           "key Enter\n"
                                           "key g 3\n"
                                           "type ab 1\n"
                                           "click 3 5\n"
                                           "drag 1 2 3 4\n"
                                           "snap first\r\n",
                                           "s.txt");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[0].inputs, std::vector{InputEvent::Key(0x1C0D)});
  EXPECT_EQ(steps[1].inputs, std::vector(3, InputEvent::Key(0x2267)));
  EXPECT_EQ(steps[2].inputs, (std::vector{InputEvent::Key(0x1E61), InputEvent::Key(0x3062),
                                          InputEvent::Key(0x3920), InputEvent::Key(0x0231)}));
  EXPECT_EQ(steps[3].inputs, (std::vector{InputEvent::Mouse(Kind::MousePress, 3, 5),
                                          InputEvent::Mouse(Kind::MouseRelease, 3, 5)}));
  EXPECT_EQ(steps[4].inputs, (std::vector{InputEvent::Mouse(Kind::MousePress, 1, 2),
                                          InputEvent::Mouse(Kind::MouseMove, 3, 4),
                                          InputEvent::Mouse(Kind::MouseRelease, 3, 4)}));
  EXPECT_TRUE(steps[5].inputs.empty());
  EXPECT_EQ(steps[5].snapName, "first");
}

TEST(PlayScript, TypeKeepsBlanksAndUmlauts) {
  const auto steps = platform::ParseScript("  type  x ü\n", "s");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].inputs, (std::vector{InputEvent::Key(0x3920), InputEvent::Key(0x2D78),
                                          InputEvent::Key(0x3920), InputEvent::Key(0x0081)}));
}

struct BadLine {
  const char* script;
  const char* message;
};

class PlayScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(PlayScriptErrors, NameScriptAndLine) {
  try {
    platform::ParseScript(GetParam().script, "play.txt");
    FAIL() << "no error for " << GetParam().script;
  } catch (const platform::ScriptError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, PlayScriptErrors,
    testing::Values(BadLine{"jump 3\n", "play.txt:1: unknown command 'jump'"},
                    BadLine{"# x\nkey Foo\n", "play.txt:2: unknown key name 'Foo'"},
                    BadLine{"key g 0\n", "play.txt:1: bad count '0'"},
                    BadLine{"key\n", "play.txt:1: key needs a key name and an optional count"},
                    BadLine{"click 31 1\n", "play.txt:1: bad row '31'"},
                    BadLine{"click 1 81\n", "play.txt:1: bad column '81'"},
                    BadLine{"drag 1 1 2\n", "play.txt:1: drag needs ROW COL ROW2 COL2"},
                    BadLine{"type €\n", "play.txt:1: type: a character has no key"},
                    BadLine{"snap\n", "play.txt:1: snap needs one NAME"}),
    testing_support::ByIndex());

} // namespace
