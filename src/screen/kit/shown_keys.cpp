#include "screen/kit/shown_keys.h"

namespace kit {

namespace {

namespace k = platform::key;

// Enter stands for any key on a screen that takes any.
constexpr platform::KeyCode kAnyKey = k::kEnter;

} // namespace

ShownKeys::ShownKeys(platform::Machine& pc, std::vector<platform::CommandKey> keys) : pc_(pc) {
  const auto before = pc_.CommandKeys();
  before_.assign(before.begin(), before.end());
  pc_.SetCommandKeys(std::move(keys));
}

ShownKeys::~ShownKeys() {
  pc_.SetCommandKeys(std::move(before_));
}

std::vector<platform::CommandKey> AnyKeyGoesOn() {
  return {{kAnyKey, "weiter", "jede Taste: weiter"}};
}

} // namespace kit
