/*
 * Turns the one-string description of a pull-down menu into an ItemList, or throws with the string
 * quoted in the message. A single position moves left to right through the header and then the
 * items. The item numbers in the header can be checked only after the items have been counted, so
 * they are kept until the end.
 */
#include "screen/menu_list.h"

#include <cctype>
#include <stdexcept>

namespace kit {

namespace {

[[noreturn]] void Malformed(std::string_view list, const std::string& why) {
  throw std::invalid_argument("malformed menu item list \"" + std::string(list) + "\": " + why);
}

// std::isdigit is undefined for negative values, hence the cast.
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads the digits at pos; -1 if there are none.
int ReadNumberAt(std::string_view text, std::size_t& pos) {
  int value = -1;
  // Stopping once the value reaches 1000 rules out overflow: "12345" gives 1234 and leaves the 5,
  // which the caller then rejects as a wrong header character.
  while (pos < text.size() && IsDigit(text[pos]) && value < 1000) {
    value = (value < 0 ? 0 : value * 10) + (text[pos++] - '0');
  }
  return value;
}

} // namespace

// For example, "{d1h1[File]Open:Save:-:}" gives three items titled "File": Open is disabled, Save
// is normal and the last is a separator. Item 1 was to be highlighted but is disabled, so
// highlighted ends as 1, the 0-based index of Save.
ItemList ParseItemList(std::string_view list) {
  if (list.size() < 2 || list.front() != '{' || list.back() != '}') {
    Malformed(list, "it must be enclosed in braces");
  }
  const std::string_view body = list.substr(1, list.size() - 2);
  std::size_t pos = 0;
  if (pos >= body.size() || body[pos++] != 'd') {
    Malformed(list, "the header must start with d");
  }
  std::vector<int> disabled;
  // With no digits after d the loop does not run and nothing is disabled.
  for (int n = ReadNumberAt(body, pos); n >= 0; n = ReadNumberAt(body, pos)) {
    disabled.push_back(n);
    if (pos >= body.size() || body[pos] != ',') {
      break;
    }
    ++pos;
  }
  if (pos >= body.size() || body[pos++] != 'h') {
    Malformed(list, "the header needs h after the disabled items");
  }
  const int highlighted = ReadNumberAt(body, pos);
  if (pos >= body.size() || body[pos++] != '[') {
    Malformed(list, "the header needs a frame title in []");
  }
  const std::size_t close = body.find(']', pos);
  if (close == std::string_view::npos) {
    Malformed(list, "the frame title is not closed by ]");
  }
  ItemList result;
  result.frameTitle = std::string(body.substr(pos, close - pos));
  pos = close + 1;
  while (pos < body.size()) {
    // The colon ends an item rather than separating two, so the last item needs one as well.
    const std::size_t colon = body.find(':', pos);
    if (colon == std::string_view::npos) {
      Malformed(list, "an item is not ended by a colon");
    }
    const std::string_view text = body.substr(pos, colon - pos);
    if (text.empty()) {
      Malformed(list, "an item is empty");
    }
    MenuItem item;
    // A leading minus is enough to make a separator; whatever follows it is dropped.
    item.separator = text.front() == '-';
    item.text = ParseHotKey(item.separator ? "" : text);
    result.items.push_back(item);
    pos = colon + 1;
  }
  const int count = static_cast<int>(result.items.size());
  if (count == 0 || count > kMaxItems) {
    Malformed(list, "it must have 1 to 16 items");
  }
  for (const int n : disabled) {
    if (n < 1 || n > count) {
      Malformed(list, "disabled item " + std::to_string(n) + " does not exist");
    }
    result.items[static_cast<std::size_t>(n - 1)].disabled = true;
  }
  // A missing number arrives as -1 and passes, meaning the first item; a written 0 is refused
  // because the list counts from 1.
  if (highlighted > count || highlighted == 0) {
    Malformed(list, "highlighted item " + std::to_string(highlighted) + " does not exist");
  }
  result.highlighted = highlighted > 0 ? highlighted - 1 : 0;
  while (result.highlighted < count &&
         !result.items[static_cast<std::size_t>(result.highlighted)].Selectable()) {
    ++result.highlighted;
  }
  if (result.highlighted == count) {
    Malformed(list, "no item can be chosen");
  }
  return result;
}

} // namespace kit
