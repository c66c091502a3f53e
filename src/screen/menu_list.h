// The item lists of pull-down menus.
#pragma once

#include "screen/kit_draw.h"

#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct MenuItem {
  HotKeyText text;
  bool separator = false;
  bool disabled = false;
  bool Selectable() const { return !separator && !disabled; }
};

struct ItemList {
  std::vector<MenuItem> items;
  int highlighted = 0; // 0-based
  std::string frameTitle;
};

constexpr int kMaxItems = 16;

// Parses "{d<disabled>h<highlighted>[<frame title>]<item>:<item>:...}";
// throws std::invalid_argument naming what is wrong.
ItemList ParseItemList(std::string_view list);

} // namespace kit
