/*
 * Finds a task's title by searching the main menu's table first and the Extras captions second,
 * comparing entries.
 */
#include "shell/task_titles.h"

#include "extras/extras_tasks.h"
#include "platform/codepage.h"
#include "screen/kit/hot_key.h"
#include "shell/main_menu.h"

#include <array>
#include <string_view>

namespace {

struct ExtrasTitle {
  Entry task;
  std::string_view caption;
};

// Keeps only caption and task of each table row; the trailing comma separates the array elements.
#define PX10_EXTRAS_TITLE(row, col, caption, key, task) ExtrasTitle{task, caption},
const auto kExtrasTitles = std::to_array<ExtrasTitle>({PX10_EXTRAS_TASKS(PX10_EXTRAS_TITLE)});
#undef PX10_EXTRAS_TITLE

std::string Plain(std::string_view text) {
  std::string plain = kit::ParseHotKey(text).text;
  // For a text of blanks only, npos + 1 wraps to 0 and everything is erased.
  plain.erase(plain.find_last_not_of(' ') + 1);
  return platform::ToUtf8(plain);
}

} // namespace

std::string TaskTitleOf(Entry entry) {
  // The reference to the pulldowns member keeps the temporary menu alive for the whole loop.
  for (const auto& pulldown : BuildMainMenu().pulldowns) {
    for (const auto& item : pulldown.items) {
      // The kind is checked first, so the exit item is never compared as an entry.
      if (item.destination.kind == Transfer::Kind::Entry && item.destination.entry == entry) {
        return Plain(item.text);
      }
    }
  }
  for (const ExtrasTitle& title : kExtrasTitles) {
    if (title.task == entry) {
      return Plain(title.caption);
    }
  }
  return "";
}
