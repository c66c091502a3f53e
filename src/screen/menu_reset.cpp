#include "screen/menu_reset.h"

#include <utility>
#include <vector>

namespace {

// Built on first use, so that registrations from any file's static
// constants find it, whatever the order of their initialisation.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

} // namespace

MenuReset::MenuReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void RunMenuResets() {
  for (const auto& reset : Resets()) {
    reset();
  }
}
