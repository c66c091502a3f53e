/*
 * Converts between output pixels, picture pixels and text cells, and from SDL key symbols to PC
 * key codes. PictureAreaIn decides where the picture lies. CellUnderPointer asks it again for each
 * position, so hits match what is drawn as long as both use the same output size. The key
 * functions test modifier combinations first and then search the tables. Nothing here keeps state
 * between calls.
 */
#include "platform/window_mapping.h"

#include "platform/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A whole multiple of 640x480 is taken when it fills this share of the fit.
constexpr double kWholeStepShare = 0.9;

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

PixelRect PictureAreaIn(int outputWidth, int outputHeight) {
  // The tighter side decides. An output of 1920x1080 gives min(3, 2.25) = 2.25; 2 / 2.25 is 0.89,
  // under the share, so the picture becomes 1440x1080 at x 240. With 1366x1024 the fit is about
  // 2.13, and 2 / 2.13 is 0.94, so it drops to 1280x960 at (43, 32).
  double fit = std::min(outputWidth / double(kPictureWidth), outputHeight / double(kAspectHeight));
  if (fit >= 1.0 && std::floor(fit) / fit >= kWholeStepShare) {
    fit = std::floor(fit);
  }
  // At least one pixel each way, even for an empty output: PicturePixelAt divides by these sizes.
  const int width = std::max(1, int(kPictureWidth * fit));
  const int height = std::max(1, int(kAspectHeight * fit));
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

std::optional<CellPos> CellUnderPointer(const PointerSpace& space, int x, int y) {
  if (space.windowWidth <= 0 || space.windowHeight <= 0 || space.pictureHeight <= 0) {
    return std::nullopt;
  }
  const PixelRect area = PictureAreaIn(space.outputWidth, space.outputHeight);
  // The pointer pixel's centre, taken to output pixels and then relative to the area. With a
  // window 800 wide and an output of 1600, x = 100 becomes 201 before area.x is subtracted.
  const double outX = (x + 0.5) * space.outputWidth / space.windowWidth - area.x;
  const double outY = (y + 0.5) * space.outputHeight / space.windowHeight - area.y;
  if (outX < 0 || outY < 0 || outX >= area.width || outY >= area.height) {
    return std::nullopt;
  }
  const int px = PicturePixelAt(int(outX), area.width, kPictureWidth);
  const int py = PicturePixelAt(int(outY), area.height, space.pictureHeight);
  // Rows and columns count from 1, so picture pixel (0, 0) is in cell 1, 1.
  return CellPos{py / kGlyphHeight + 1, px / kGlyphWidth + 1};
}

int PicturePixelAt(int offset, int areaSize, int pictureSize) {
  // Samples at the pixel's centre: in an area of 1440 showing 640, offset 0 gives 0.22, so 0, and
  // offset 1439 gives 639.8, so 639.
  const auto pixel = static_cast<int>((offset + 0.5) * pictureSize / areaSize);
  return std::clamp(pixel, 0, pictureSize - 1);
}

std::optional<KeyCode> KeyOfSdlKey(SDL_Keycode sym, std::uint16_t mod) {
  // Left Alt only, and without Ctrl: the right Alt is AltGr on many keyboards and types
  // characters.
  if ((mod & KMOD_LALT) && !(mod & KMOD_CTRL) && sym >= SDLK_a && sym <= SDLK_z) {
    return AltKeyOf(static_cast<char>('a' + (sym - SDLK_a)));
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    // The function key's number counts in the high byte: F3 is kF1 + 0x200.
    return static_cast<KeyCode>(key::kF1 + ((sym - SDLK_F1) << 8));
  }
  if (sym == SDLK_TAB) {
    return (mod & KMOD_SHIFT) ? key::kBackTab : key::kTab;
  }
  if (const auto named = Find(kNamedKeys, sym)) {
    return named;
  }
  if (!(mod & KMOD_NUM)) {
    return Find(kKeypadKeys, sym);
  }
  return std::nullopt;
}

bool TogglesFullScreen(SDL_Keycode sym, std::uint16_t mod) {
  return (mod & KMOD_ALT) && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER);
}

} // namespace platform
