// The menu bar drawn from its layout.
#pragma once

#include "platform/text_screen.h"
#include "screen/kit/menu_layout.h"

#include <cstddef>
#include <optional>

namespace kit {

// The bar with its titles, the highlighted one (if any) in its own colour.
void DrawMenuBar(platform::TextScreen& screen, const MenuLayout& layout,
                 std::optional<std::size_t> highlighted);
// The pull-down of title, framed and shadowed, with its items and the
// highlighted one.
void DrawPulldown(platform::TextScreen& screen, const MenuLayout& layout, std::size_t title,
                  std::size_t highlighted);

} // namespace kit
