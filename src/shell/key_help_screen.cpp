/*
 * Turns the command table into a pop-up of key help. HelpLines makes text lines from the entries
 * QuadraticCommands gives, and KeyHelpScreen sizes the pop-up by their number, prints them, waits
 * and leads back to the main menu. A command added to that table with a help text shows up here
 * without further change.
 */
#include "platform/codepage.h"
#include "program/quadratic_graph.h"
#include "screen/colours.h"
#include "screen/window.h"
#include "shell/main_menu.h"

#include <string>
#include <vector>

namespace {

constexpr int kRow = 5;
constexpr int kCol = 5;
constexpr int kWidth = 73;
constexpr int kTextCol = 7;
constexpr int kWhiteOnGreen = TextAttr(kWhite, kGreen);
// Frame and a blank line above and below the text.
constexpr int kAroundText = 4;
constexpr std::string_view kContinuation = "      ";

// Each listed command as ">key<...text", its further lines indented below it.
std::vector<std::string> HelpLines() {
  std::vector<std::string> lines;
  for (const GraphCommand& command : QuadraticCommands()) {
    if (command.help.empty()) {
      continue;
    }
    std::string_view rest = command.help;
    std::string prefix = std::string(">") + command.key + "<...";
    for (;;) {
      // At the last part find gives npos, and substr then takes all that is left. Key a with the
      // help x, line break, y becomes ">a<...x" and a second line of six blanks and y.
      const auto end = rest.find('\n');
      lines.push_back(prefix + std::string(rest.substr(0, end)));
      if (end == std::string_view::npos) {
        break;
      }
      rest.remove_prefix(end + 1);
      prefix = kContinuation;
    }
  }
  return lines;
}

} // namespace

Transfer KeyHelpScreen(Session& session) {
  // Built before the pop-up opens because the height depends on the count: 10 lines give a height
  // of 14 and fill rows 7 to 16.
  const std::vector<std::string> lines = HelpLines();
  kit::Kit& kit = session.kit;
  // As high as its lines make it.
  const int height = static_cast<int>(lines.size()) + kAroundText;
  kit.KitPopupOpen({.top = kRow, .left = kCol, .height = height, .width = kWidth},
                   {kWhiteOnGreen, kit::FrameStyle::Double, kit::ShadowStyle::Dark});
  kit.KitPopupShow();
  kit.KitPopupTitle(kit::TitlePlacement::Centred, "Die Tastaturbelegung ! "_cp, kWhiteOnGreen);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    kit.KitPrintAt({kRow + 2 + static_cast<int>(i), kTextCol}, lines[i]);
  }
  kit.KitButtonWait();
  kit.KitPopupClose();
  return Transfer::ToMainMenu();
}
