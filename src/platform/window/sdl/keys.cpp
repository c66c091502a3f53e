/*
 * Turns an SDL key press, given as a key symbol and a modifier mask, into the PC key code the
 * program works with, or into nothing. KeyOfSdlKey tests modifier combinations and key ranges
 * first, then searches two fixed tables through Find, the keypad table just while Num Lock is off.
 * The two predicates after it recognise the window's own shortcuts. A caller has to ask them
 * first, since KeyOfSdlKey gives a code for those presses too.
 */
#include "platform/window/sdl/keys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 14> kNamedKeys = {{
    {SDLK_RETURN, key::kEnter},
    {SDLK_KP_ENTER, key::kEnter},
    {SDLK_ESCAPE, key::kEsc},
    {SDLK_BACKSPACE, key::kBackspace},
    {SDLK_DELETE, key::kDelete},
    {SDLK_INSERT, key::kInsert},
    {SDLK_HOME, key::kHome},
    {SDLK_END, key::kEnd},
    {SDLK_PAGEUP, key::kPgUp},
    {SDLK_PAGEDOWN, key::kPgDn},
    {SDLK_UP, key::kUp},
    {SDLK_DOWN, key::kDown},
    {SDLK_LEFT, key::kLeft},
    {SDLK_RIGHT, key::kRight},
}};

// The keypad without Num Lock, as the PC's keypad without it.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 10> kKeypadKeys = {{
    {SDLK_KP_7, key::kHome},
    {SDLK_KP_8, key::kUp},
    {SDLK_KP_9, key::kPgUp},
    {SDLK_KP_4, key::kLeft},
    {SDLK_KP_6, key::kRight},
    {SDLK_KP_1, key::kEnd},
    {SDLK_KP_2, key::kDown},
    {SDLK_KP_3, key::kPgDn},
    {SDLK_KP_0, key::kInsert},
    {SDLK_KP_PERIOD, key::kDelete},
}};

template <std::size_t N>
std::optional<KeyCode> Find(const std::array<std::pair<SDL_Keycode, KeyCode>, N>& table,
                            SDL_Keycode sym) {
  const auto* found = std::find_if(table.begin(), table.end(),
                                   [sym](const auto& entry) { return entry.first == sym; });
  if (found == table.end()) {
    return std::nullopt;
  }
  return found->second;
}

} // namespace

std::optional<KeyCode> KeyOfSdlKey(SDL_Keycode sym, std::uint16_t mod) {
  // SDL's letter symbols are consecutive, so SDLK_c is 2 past SDLK_a and becomes 'c'.
  if ((mod & KMOD_LALT) && !(mod & KMOD_CTRL) && sym >= SDLK_a && sym <= SDLK_z) {
    return AltKeyOf(static_cast<char>('a' + (sym - SDLK_a)));
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    // The key's number counts in the high byte: F3 is 2 past F1 and adds 0x200.
    return static_cast<KeyCode>(key::kF1 + ((sym - SDLK_F1) << 8));
  }
  if (sym == SDLK_TAB) {
    return (mod & KMOD_SHIFT) ? key::kBackTab : key::kTab;
  }
  // Has to stand before the table search, which ignores modifiers and would return the plain
  // arrow.
  if ((mod & KMOD_SHIFT) && (sym == SDLK_LEFT || sym == SDLK_RIGHT)) {
    return sym == SDLK_LEFT ? key::kShiftLeft : key::kShiftRight;
  }
  if (const auto named = Find(kNamedKeys, sym)) {
    return named;
  }
  // Keypad Enter is in kNamedKeys and so works in either Num Lock state.
  if (!(mod & KMOD_NUM)) {
    return Find(kKeypadKeys, sym);
  }
  return std::nullopt;
}

bool TogglesFullScreen(SDL_Keycode sym, std::uint16_t mod) {
  return (mod & KMOD_ALT) && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER);
}

bool SavesPicture(SDL_Keycode sym, std::uint16_t mod) {
  return sym == SDLK_F5 && (mod & KMOD_CTRL) && !(mod & (KMOD_ALT | KMOD_SHIFT | KMOD_GUI));
}

} // namespace platform
