#include "platform/web/page_keys.h"

#include "platform/codepage.h"

#include <algorithm>

namespace platform {

namespace {

// A text on one line: its continuation lines joined by blanks, no tab left,
// before the code page's glyphs stand in for the control bytes.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\t'; }, ' ');
  return ToUtf8(text);
}

} // namespace

std::string PageKeysText(std::span<const CommandKey> keys) {
  std::string text;
  for (const CommandKey& key : keys) {
    text += std::to_string(key.key) + '\t' + (key.printsSheet ? "1" : "0") + '\t' +
            OneLine(key.label) + '\t' + OneLine(key.help) + '\t' +
            OneLine(key.brief.empty() ? key.help : key.brief) + '\n';
  }
  return text;
}

std::string PageKeyListText(const KeyList& list) {
  std::string text;
  for (const auto* rows : {&list.screen, &list.own}) {
    if (rows == &list.own) {
      text += '\n';
    }
    for (const KeyListRow& row : *rows) {
      text += OneLine(row.keys) + '\t' + OneLine(row.help) + '\n';
    }
  }
  return text;
}

} // namespace platform
