// The menu item-list parser on any text: invalid_argument, or 1 to 16 items of
// which the highlighted one exists.
#include "screen/menu_list.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const kit::ItemList list = kit::ParseItemList(text);
    const int count = static_cast<int>(list.items.size());
    if (count < 1 || count > kit::kMaxItems || list.highlighted < 0 || list.highlighted >= count) {
      std::abort();
    }
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
