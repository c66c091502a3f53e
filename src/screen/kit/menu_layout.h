// Where a menu bar's parts stand on the screen and what a key or a click
// reaches there: the titles placed along the bar, each pull-down sized by
// its items below its title, the hot keys found. Pure: asked without a
// screen or a loop.
#pragma once

#include "screen/kit/hot_key.h"
#include "screen/kit/look.h"
#include "screen/kit/menu.h"
#include "screen/kit/rect.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// An item or title is named by its 0-based place in the bar's order.
struct MenuChoice {
  std::size_t pulldown = 0;
  std::size_t item = 0;
};

struct MenuLayout {
  struct Item {
    HotKeyText text;
    bool disabled = false;
    bool separator = false;
    bool Selectable() const { return !separator && !disabled; }
  };
  struct Title {
    HotKeyText text;
    int barCol = 0;
    std::vector<Item> items;
    std::size_t firstItem = 0; // highlighted when its pull-down opens
  };

  std::string title;
  MenuAppearance look;
  std::vector<Title> titles;

  // Sized by its items: the longest text and a blank and the frame either
  // side, moved left where its shadow would leave the usable columns.
  Rect PulldownArea(std::size_t title) const;
  std::optional<std::size_t> TitleAt(Cell at) const;
  // An item that can be chosen, inside the frame of title's pull-down.
  std::optional<std::size_t> ItemAt(std::size_t title, Cell at) const;
  // The next title with this hot key, from from on (inclusive), cyclically.
  std::optional<std::size_t> TitleWithHotKey(char letter, std::size_t from) const;
  std::optional<std::size_t> ItemWithHotKey(std::size_t title, char letter) const;
  // The next item that can be chosen, a step of +1 or -1, cyclically.
  std::size_t StepItem(std::size_t title, std::size_t item, int step) const;

  // Throws std::logic_error for a bar without pull-downs, and
  // std::invalid_argument for a pull-down of no or more than kMaxItems items
  // or of none that can be chosen.
  template <typename Destination> static MenuLayout Of(const MenuBar<Destination>& bar) {
    MenuLayout layout{std::string(bar.title), bar.look, {}};
    for (const Pulldown<Destination>& pulldown : bar.pulldowns) {
      layout.AddTitle(pulldown.title);
      for (const MenuItem<Destination>& item : pulldown.items) {
        layout.AddItem(item.text, item.disabled, item.separator);
      }
    }
    layout.Check();
    return layout;
  }

private:
  void AddTitle(std::string_view marked);
  void AddItem(std::string_view marked, bool disabled, bool separator);
  void Check();
};

} // namespace kit
