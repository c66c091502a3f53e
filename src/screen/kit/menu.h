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
};

template <typename Destination> struct MenuBar {
  std::string_view title; // at the bar's left end
  MenuAppearance look;
  std::vector<Pulldown<Destination>> pulldowns;
};

inline constexpr std::size_t kMaxItems = 16;

} // namespace kit
