/*
 * Maps Windows virtual keys to PC key codes, and tells which presses are window shortcuts and
 * which characters count as typed. KeyOfVirtualKey goes from modifier combinations and ranges to a
 * table search, and an empty result means the key has no code here. A caller has to test the
 * shortcuts first, because Ctrl+F5 and Alt+Enter get a code from it as well.
 */
#include "platform/window/win32/keys.h"

#include <algorithm>
#include <array>
#include <utility>
#include <windows.h>

namespace platform {

namespace {

// The keypad without Num Lock sends these too, so it needs no table of its own.
constexpr std::array<std::pair<unsigned, KeyCode>, 13> kNamedKeys = {{
    {VK_RETURN, key::kEnter},
    {VK_ESCAPE, key::kEsc},
    {VK_BACK, key::kBackspace},
    {VK_DELETE, key::kDelete},
    {VK_INSERT, key::kInsert},
    {VK_HOME, key::kHome},
    {VK_END, key::kEnd},
    {VK_PRIOR, key::kPgUp},
    {VK_NEXT, key::kPgDn},
    {VK_UP, key::kUp},
    {VK_DOWN, key::kDown},
    {VK_LEFT, key::kLeft},
    {VK_RIGHT, key::kRight},
}};

constexpr wchar_t kFirstTyped = L' ';
constexpr wchar_t kDeleteCharacter = 0x7F;

} // namespace

std::optional<KeyCode> KeyOfVirtualKey(unsigned virtualKey, Win32Modifiers modifiers) {
  // Letter keys have the codes of the capital letters, so 'C' is 2 past 'A' and becomes 'c'.
  if (modifiers.leftAlt && !modifiers.control && virtualKey >= 'A' && virtualKey <= 'Z') {
    return AltKeyOf(static_cast<char>('a' + (virtualKey - 'A')));
  }
  // Has to come before the function key range, which would return a code for F4.
  if (modifiers.leftAlt && virtualKey == VK_F4) {
    return std::nullopt; // the system's close
  }
  if (virtualKey >= VK_F1 && virtualKey <= VK_F10) {
    return static_cast<KeyCode>(key::kF1 + ((virtualKey - VK_F1) << 8));
  }
  if (virtualKey == VK_TAB) {
    return modifiers.shift ? key::kBackTab : key::kTab;
  }
  // Before the table, which knows the arrows without Shift.
  if (modifiers.shift && (virtualKey == VK_LEFT || virtualKey == VK_RIGHT)) {
    return virtualKey == VK_LEFT ? key::kShiftLeft : key::kShiftRight;
  }
  const auto* found =
      std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                   [virtualKey](const auto& entry) { return entry.first == virtualKey; });
  if (found == kNamedKeys.end()) {
    return std::nullopt;
  }
  return found->second;
}

bool TogglesFullScreen(unsigned virtualKey, bool alt) {
  return alt && virtualKey == VK_RETURN;
}

bool SavesPicture(unsigned virtualKey, Win32Modifiers modifiers) {
  return virtualKey == VK_F5 && modifiers.control && !modifiers.shift && !modifiers.leftAlt;
}

// Refuses the control characters below the space, such as Enter's 0x0D, whose key KeyOfVirtualKey
// already reports.
bool IsTypedCharacter(wchar_t character) {
  return character >= kFirstTyped && character != kDeleteCharacter;
}

} // namespace platform
