#include "platform/headless/play_script.h"
#include "support/case_name.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::InputEvent;
using Kind = InputEvent::Kind;

// Every step of a script, as the player takes them.
std::vector<platform::ScriptStep> Steps(platform::PlayScript script) {
  std::vector<platform::ScriptStep> steps;
  // The loop ends at the first empty result. The script is taken by value because Next moves it
  // forward.
  while (auto step = script.Next()) {
    steps.push_back(std::move(*step));
  }
  return steps;
}

std::vector<platform::ScriptStep> Steps(const std::string& text, const std::string& name) {
  return Steps(platform::PlayScript(text, name));
}

TEST(PlayScript, ParsesEveryCommand) {
  const auto steps = Steps("\xEF\xBB\xBF# a comment after a byte-order mark\n"
                           "\n"
                           " \t # an indented comment\n"
                           "\f\v \n"
                           "\f#\n"
                           "key Enter\n"
                           "key g 3\n"
                           "type ab 1\n"
                           "click 3 5\n"
                           "drag 1 2 3 4\n"
                           "snap first\r\n",
                           "s.txt");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].line, 6);
  // A key code holds the scan code in the high byte and the character in the low one: 0x1C0D is
  // Enter with a carriage return, and 0x2267 ends in 0x67, the letter g.
  EXPECT_EQ(steps[0].inputs, std::vector{InputEvent::Key(0x1C0D)});
  EXPECT_EQ(steps[0].times, 1);
  EXPECT_EQ(steps[1].inputs, std::vector{InputEvent::Key(0x2267)});
  EXPECT_EQ(steps[1].times, 3);
  // One type line gives one step with an event for each character. The 1 is typed here, not read
  // as a count.
  EXPECT_EQ(steps[2].inputs, (std::vector{InputEvent::Key(0x1E61), InputEvent::Key(0x3062),
                                          InputEvent::Key(0x3920), InputEvent::Key(0x0231)}));
  // A click is a press and a release in the same cell, with the row before the column.
  EXPECT_EQ(steps[3].inputs, (std::vector{InputEvent::Mouse(Kind::MousePress, 3, 5),
                                          InputEvent::Mouse(Kind::MouseRelease, 3, 5)}));
  // A drag presses in the first cell, moves to the second and releases there.
  EXPECT_EQ(steps[4].inputs, (std::vector{InputEvent::Mouse(Kind::MousePress, 1, 2),
                                          InputEvent::Mouse(Kind::MouseMove, 3, 4),
                                          InputEvent::Mouse(Kind::MouseRelease, 3, 4)}));
  EXPECT_TRUE(steps[5].inputs.empty());
  // The line ended in a carriage return and a line feed; neither may end up in the name.
  EXPECT_EQ(steps[5].snapName, "first");
  for (std::size_t i = 2; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].times, 1) << i;
  }
}

// 1,000 lines of the largest count are 100 million keys: they stay counts.
TEST(PlayScript, KeyCountsStayCounts) {
  std::string script;
  for (int i = 0; i < 1000; ++i) {
    script += "key Right 100000\n";
  }
  const auto steps = Steps(script, "s");
  ASSERT_EQ(steps.size(), 1000u);
  for (const auto& step : steps) {
    // The low byte is 0, as the key stands for no character. There is one event per step, and the
    // count stands beside it.
    ASSERT_EQ(step.inputs, std::vector{InputEvent::Key(0x4D00)});
    ASSERT_EQ(step.times, 100000);
  }
}

TEST(PlayScript, SnapshotNamesArePlainFileNames) {
  // 100 characters is the longest name allowed; the table of errors below tries 101. A dash may
  // come first, unlike a dot.
  const std::string longest(100, 'n');
  for (const std::string& name : {std::string("a"), std::string("x-1_b.c"), longest,
                                  std::string("-dash"), std::string("A9")}) {
    const auto steps = Steps("snap " + name + "\n", "s");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].snapName, name);
  }
}

// An error on the last line stops the script before its first step is taken.
TEST(PlayScript, IsCheckedWholeBeforeTheFirstStep) {
  // The exception comes from the constructor, before Next could hand out the two good lines.
  EXPECT_THROW(platform::PlayScript("key Enter\nsnap a\njump\n", "s"), platform::ScriptError);
  platform::PlayScript script("key Enter\n# c\nsnap a\n", "s");
  const auto first = script.Next();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->line, 1);
  const auto second = script.Next();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->line, 3);
  // Asking again after the end must keep giving nothing, so a caller may call Next once too often.
  EXPECT_EQ(script.Next(), std::nullopt);
  EXPECT_EQ(script.Next(), std::nullopt);
}

TEST(PlayScript, TypeKeepsBlanksAndUmlauts) {
  // The indentation is dropped and one blank ends the command, so the second blank is typed. The
  // umlaut has scan code 0 and its code page byte 0x81 as the character.
  const auto steps = Steps("  type  x ü\n", "s");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].inputs, (std::vector{InputEvent::Key(0x3920), InputEvent::Key(0x2D78),
                                          InputEvent::Key(0x3920), InputEvent::Key(0x0081)}));
}

struct BadLine {
  std::string script;
  std::string message;
};

// The name is repeated in the message exactly as the script gave it.
std::string SnapRule(const std::string& name) {
  return "bad snapshot name '" + name +
         "': letters, digits, '-', '_' and '.' (not first), at most 100 characters";
}

class PlayScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(PlayScriptErrors, NameScriptAndLine) {
  try {
    Steps(GetParam().script, "play.txt");
    FAIL() << "no error for " << GetParam().script;
  } catch (const platform::ScriptError& error) {
    // what() returns a char pointer, but the expected message is a std::string, so the characters
    // are compared and not the addresses.
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

// The malformed UTF-8 covers overlong forms (C0 AF would be a slash), a sequence cut short, a
// surrogate and a five-byte form; decoding them loosely would type characters the script does not
// contain. The NUL is added as a std::string because a literal would end at it. Snapshot names
// with slashes, backslashes or a leading dot are refused, which keeps the snapshots in their
// folder. In the last entry the mark is skipped, so the key name is at fault and not the command.
INSTANTIATE_TEST_SUITE_P(
    All, PlayScriptErrors,
    testing::Values(
        BadLine{"jump 3\n", "play.txt:1: unknown command 'jump'"},
        BadLine{"# x\nkey Foo\n", "play.txt:2: unknown key name 'Foo'"},
        BadLine{"key g 0\n", "play.txt:1: bad count '0'"},
        BadLine{"key\n", "play.txt:1: key needs a key name and an optional count"},
        BadLine{"click 31 1\n", "play.txt:1: bad row '31'"},
        BadLine{"click 1 81\n", "play.txt:1: bad column '81'"},
        BadLine{"drag 1 1 2\n", "play.txt:1: drag needs ROW COL ROW2 COL2"},
        BadLine{"type €\n", "play.txt:1: type: a character has no key"},
        BadLine{"type \xC0\xAF\xC1\x9C\n", "play.txt:1: type: a character has no key"},
        BadLine{"type \xE0\x80\xAF\n", "play.txt:1: type: a character has no key"},
        BadLine{"type \xF0\x80\x80\xAF\n", "play.txt:1: type: a character has no key"},
        BadLine{"type \xC3x\n", "play.txt:1: type: a character has no key"},
        BadLine{"type \xED\xA0\x80\n", "play.txt:1: type: a character has no key"},
        BadLine{"type \xF8\x88\x80\x80\x80\n", "play.txt:1: type: a character has no key"},
        BadLine{"key Enter\ntype a" + std::string(1, '\0') + "b\n",
                "play.txt:2: type: a NUL byte has no key"},
        BadLine{"snap\n", "play.txt:1: snap needs one NAME"},
        BadLine{"snap a b\n", "play.txt:1: snap needs one NAME"},
        BadLine{"key Enter\nsnap ../escaped\n", "play.txt:2: " + SnapRule("../escaped")},
        BadLine{"snap ../../x\n", "play.txt:1: " + SnapRule("../../x")},
        BadLine{"snap /abs/x\n", "play.txt:1: " + SnapRule("/abs/x")},
        BadLine{"snap sub/x\n", "play.txt:1: " + SnapRule("sub/x")},
        BadLine{"snap .hidden\n", "play.txt:1: " + SnapRule(".hidden")},
        BadLine{"snap ..\n", "play.txt:1: " + SnapRule("..")},
        BadLine{"snap a\\b\n", "play.txt:1: " + SnapRule("a\\b")},
        BadLine{"snap n\xC3\xBC\n", "play.txt:1: " + SnapRule("n\xC3\xBC")},
        BadLine{"snap " + std::string(101, 'n') + "\n",
                "play.txt:1: " + SnapRule(std::string(101, 'n'))},
        BadLine{"\xEF\xBB\xBFkey Foo\n", "play.txt:1: unknown key name 'Foo'"}),
    testing_support::ByField<&BadLine::script>{});

} // namespace

namespace {

class LoadScript : public testing::Test {
protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("px10-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Returns an empty string when the script loads, which no expected message equals, so a missing
  // error fails the comparison.
  static std::string ErrorOf(const std::string& path) {
    try {
      platform::LoadScript(path);
    } catch (const platform::ScriptError& error) {
      return error.what();
    }
    return "";
  }
  std::filesystem::path dir;
};

TEST_F(LoadScript, UnreadableOrEndlessScriptsAreErrors) {
  const std::string missing = (dir / "missing.txt").string();
  // Linux lets a directory be opened for reading, and the fault shows up when it is read. It must
  // not pass for an empty script.
  EXPECT_EQ(ErrorOf(dir.string()), dir.string() + ":0: cannot read the script");
  EXPECT_EQ(ErrorOf(missing), missing + ":0: cannot read the script");
  // This device never ends and reports no useful size, so the limit has to apply while reading.
  EXPECT_EQ(ErrorOf("/dev/zero"), "/dev/zero:0: the script is longer than 16 MB");
}

TEST_F(LoadScript, TakesScriptsUpToTheLimit) {
  const auto path = dir / "big.txt";
  const std::string tail = "\nkey Enter\n";
  // The limit itself is still accepted; one byte more is refused.
  for (const std::size_t size : {platform::kMaxScriptBytes, platform::kMaxScriptBytes + 1}) {
    std::ofstream(path, std::ios::binary) << "#" + std::string(size - 1 - tail.size(), 'x') + tail;
    ASSERT_EQ(std::filesystem::file_size(path), size);
    if (size <= platform::kMaxScriptBytes) {
      const auto steps = Steps(platform::LoadScript(path.string()));
      ASSERT_EQ(steps.size(), 1u);
      EXPECT_EQ(steps[0].line, 2);
    } else {
      EXPECT_EQ(ErrorOf(path.string()), path.string() + ":0: the script is longer than 16 MB");
    }
  }
}

} // namespace
