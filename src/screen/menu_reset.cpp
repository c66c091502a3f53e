#include "screen/menu_reset.h"

#include <vector>

namespace {

// Built on first use, so that registrations from any file's static
// constants find it, whatever the order of their initialisation.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

} // namespace

MenuReset::MenuReset(void (*reset)()) {
  Resets().push_back(reset);
}

void RunMenuResets() {
  for (const auto reset : Resets()) {
    reset();
  }
}
