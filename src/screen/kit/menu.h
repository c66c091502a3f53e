// A menu bar as the caller builds it: pull-downs of items, each item its
// text and where choosing it leads. Texts carry a caret before the hot key.
#pragma once

#include "screen/kit/look.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kit {

template <typename Destination> struct MenuItem {
  std::string_view text = {};
  Destination destination{};
  bool disabled = false;  // shown, never chosen
  bool separator = false; // a line across the pull-down instead of an item
};

template <typename Destination> struct Pulldown {
  std::string_view title;
  std::vector<MenuItem<Destination>> items; // 1 to kMaxItems
  std::string_view frameTitle = {};         // in the pull-down's top frame line
};

template <typename Destination> struct MenuBar {
  std::string_view title; // at the bar's left end
  MenuAppearance look;
  std::vector<Pulldown<Destination>> pulldowns;
};

inline constexpr std::size_t kMaxItems = 16;

// What the kit draws and runs, the destinations left with the caller.
struct ItemShape {
  std::string_view text;
  bool disabled = false;
  bool separator = false;
};
struct PulldownShape {
  std::string_view title;
  std::vector<ItemShape> items;
  std::string_view frameTitle;
};
struct MenuShape {
  std::string_view title;
  MenuAppearance look;
  std::vector<PulldownShape> pulldowns;
};
struct MenuChoice {
  std::size_t pulldown = 0; // 0-based, in the bar's order
  std::size_t item = 0;     // 0-based, in the pull-down's order
};

template <typename Destination> MenuShape ShapeOf(const MenuBar<Destination>& bar) {
  MenuShape shape{bar.title, bar.look, {}};
  for (const auto& pulldown : bar.pulldowns) {
    PulldownShape& added = shape.pulldowns.emplace_back();
    added.title = pulldown.title;
    added.frameTitle = pulldown.frameTitle;
    for (const auto& item : pulldown.items) {
      added.items.push_back({item.text, item.disabled, item.separator});
    }
  }
  return shape;
}

} // namespace kit
