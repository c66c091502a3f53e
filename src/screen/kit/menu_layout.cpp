/*
 * Builds the layout of a menu bar and answers where its parts are and what a letter or step
 * reaches. Titles and items are appended in bar order, then Check validates them and sets each
 * firstItem; the queries after that change nothing. Drawing and mouse hits both go through
 * PulldownArea, which keeps them in agreement.
 */
#include "screen/kit/menu_layout.h"

#include <algorithm>
#include <stdexcept>

namespace kit {

namespace {

// The bar's title starts in column 2.
constexpr int kBarTitleCol = 2;

[[noreturn]] void Malformed(std::string_view title, const std::string& why) {
  throw std::invalid_argument("pull-down \"" + std::string(title) + "\": " + why);
}

} // namespace

void MenuLayout::AddTitle(std::string_view marked) {
  // A gap after the title before, the first a gap after the bar's title.
  int col = kBarTitleCol + static_cast<int>(title.size());
  if (!titles.empty()) {
    // Counts the text without its caret. With a gap of 2 and a bar title of 4 characters the first
    // title starts at 2 + 4 + 2 = 8; if it has 5 characters, the next starts at 15.
    col = titles.back().barCol + static_cast<int>(titles.back().text.text.size());
  }
  titles.push_back({ParseHotKey(marked), col + look.titleGap, {}, 0});
}

void MenuLayout::AddItem(std::string_view marked, bool disabled, bool separator) {
  // Goes to the title added last, so AddTitle must have run before. A separator's text is dropped,
  // so it cannot widen the pull-down.
  titles.back().items.push_back({ParseHotKey(separator ? "" : marked), disabled, separator});
}

void MenuLayout::Check() {
  if (titles.empty()) {
    throw std::logic_error("KitMenuBarRun without pull-downs");
  }
  for (Title& t : titles) {
    if (t.items.empty() || t.items.size() > kMaxItems) {
      Malformed(t.text.text, "it must have 1 to 16 items");
    }
    // The search also proves that StepItem has something to stop at in every pull-down.
    const auto first = std::find_if(t.items.begin(), t.items.end(),
                                    [](const Item& item) { return item.Selectable(); });
    if (first == t.items.end()) {
      Malformed(t.text.text, "no item can be chosen");
    }
    t.firstItem = static_cast<std::size_t>(first - t.items.begin());
  }
}

Rect MenuLayout::PulldownArea(std::size_t index) const {
  const Title& t = titles[index];
  int width = 0;
  for (const Item& item : t.items) {
    width = std::max(width, static_cast<int>(item.text.text.size()));
  }
  width += 4;
  const int height = static_cast<int>(t.items.size()) + 2;
  const int shadowWidth = look.shadowStyle == ShadowStyle::Dark ? 2 : 0;
  // The frame starts one column left of the title unless that runs too far right. With barCol 70,
  // width 24, a shadow of 2 and rightmostCol 80 the left edge is min(69, 55) = 55, so the frame
  // ends at 78 and the shadow at 80. Column 1 wins if the pull-down is too wide.
  const int col = std::max(1, std::min(t.barCol - 1, look.rightmostCol - shadowWidth - width + 1));
  return {look.barRow + 1, col, height, width};
}

std::optional<std::size_t> MenuLayout::TitleAt(Cell at) const {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const int width = static_cast<int>(titles[i].text.text.size());
    if (Rect::Row(look.barRow, titles[i].barCol, width).Contains(at.row, at.col)) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> MenuLayout::ItemAt(std::size_t title, Cell at) const {
  const Rect area = PulldownArea(title);
  const std::vector<Item>& items = titles[title].items;
  // The top frame line gives -1, and the bottom one gives items.size(); both are rejected below.
  const int item = at.row - area.top - 1;
  if (at.col <= area.left || at.col >= area.Right() || item < 0 ||
      item >= static_cast<int>(items.size()) ||
      !items[static_cast<std::size_t>(item)].Selectable()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(item);
}

std::optional<std::size_t> MenuLayout::TitleWithHotKey(char letter, std::size_t from) const {
  for (std::size_t n = 0; n < titles.size(); ++n) {
    // The remainder lets from be one past the last title, as it is when the search starts after
    // the current one.
    const std::size_t i = (from + n) % titles.size();
    // A title without a hot key yields 0, so callers must not pass 0 as the letter.
    if (titles[i].text.HotKey() == letter) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> MenuLayout::ItemWithHotKey(std::size_t title, char letter) const {
  const std::vector<Item>& items = titles[title].items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].Selectable() && items[i].text.HotKey() == letter) {
      return i;
    }
  }
  return std::nullopt;
}

std::size_t MenuLayout::StepItem(std::size_t title, std::size_t item, int step) const {
  const std::vector<Item>& items = titles[title].items;
  const std::size_t count = items.size();
  for (std::size_t n = 0; n < count; ++n) {
    // Adding count before the 1 is taken off keeps the unsigned index from wrapping: from item 0
    // of 5, a step back gives 4. After count steps the search is back at the item it began with.
    item = step > 0 ? (item + 1) % count : (item + count - 1) % count;
    if (items[item].Selectable()) {
      return item;
    }
  }
  return item;
}

} // namespace kit
