// The window's mapping of keys and pixels, without a window: a key read one
// off or a pointer one cell off would pass every headless test.
#include "platform/window_mapping.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using platform::CellPos;
using platform::KeyCode;
using platform::PixelRect;
using platform::PointerSpace;

// A row for KeyOfSdlKey: what SDL reports, and the code wanted, scan code in the high byte and
// character in the low one. Escape is scan code 0x01 with character 0x1B, so 0x011B.
struct SdlKey {
  const char* what;
  SDL_Keycode sym;
  std::uint16_t mod;
  std::optional<KeyCode> code; // nothing: the character comes as text input
};

// Has to be in the same namespace as SdlKey for GoogleTest to find it and show the row's name.
void PrintTo(const SdlKey& k, std::ostream* os) {
  *os << k.what;
}

class SdlKeys : public testing::TestWithParam<SdlKey> {};

TEST_P(SdlKeys, GiveTheKeyCodeOfThePc) {
  // An empty optional equals only another empty one, so the rows with nullopt also catch a key
  // that gives a code by mistake.
  EXPECT_EQ(platform::KeyOfSdlKey(GetParam().sym, GetParam().mod), GetParam().code);
}

constexpr std::uint16_t kNone = KMOD_NONE;
constexpr std::uint16_t kNum = KMOD_NUM;

// Keypad keys share the codes of the keys they double: 7 without Num Lock is Home, 0x4700, and
// with Num Lock the digits are left to text input. Keypad 5 doubles no key here and gives nothing.
// Letters give a code only with left Alt, Shift or not; AltGr and Ctrl with Alt are left out, as
// they may type characters on some keyboards.
INSTANTIATE_TEST_SUITE_P(
    All, SdlKeys,
    testing::Values(
        SdlKey{"Return", SDLK_RETURN, kNone, 0x1C0D},
        SdlKey{"keypad Enter", SDLK_KP_ENTER, kNum, 0x1C0D},
        SdlKey{"Escape", SDLK_ESCAPE, kNone, 0x011B}, SdlKey{"Tab", SDLK_TAB, kNone, 0x0F09},
        SdlKey{"left Shift Tab", SDLK_TAB, KMOD_LSHIFT, 0x0F00},
        SdlKey{"right Shift Tab", SDLK_TAB, KMOD_RSHIFT, 0x0F00},
        SdlKey{"Backspace", SDLK_BACKSPACE, kNone, 0x0E08},
        SdlKey{"Delete", SDLK_DELETE, kNone, 0x5300}, SdlKey{"Insert", SDLK_INSERT, kNone, 0x5200},
        SdlKey{"Home", SDLK_HOME, kNone, 0x4700}, SdlKey{"End", SDLK_END, kNone, 0x4F00},
        SdlKey{"Page Up", SDLK_PAGEUP, kNone, 0x4900},
        SdlKey{"Page Down", SDLK_PAGEDOWN, kNone, 0x5100}, SdlKey{"Up", SDLK_UP, kNone, 0x4800},
        SdlKey{"Down", SDLK_DOWN, kNone, 0x5000}, SdlKey{"Left", SDLK_LEFT, kNone, 0x4B00},
        SdlKey{"Right", SDLK_RIGHT, kNone, 0x4D00},
        SdlKey{"arrows with Num Lock", SDLK_UP, kNum, 0x4800}, SdlKey{"F1", SDLK_F1, kNone, 0x3B00},
        SdlKey{"F2", SDLK_F2, kNone, 0x3C00}, SdlKey{"F9", SDLK_F9, kNone, 0x4300},
        SdlKey{"F10", SDLK_F10, kNone, 0x4400}, SdlKey{"F11", SDLK_F11, kNone, std::nullopt},
        SdlKey{"F12", SDLK_F12, kNone, std::nullopt}, SdlKey{"Alt F", SDLK_f, KMOD_LALT, 0x2100},
        SdlKey{"Alt S", SDLK_s, KMOD_LALT, 0x1F00}, SdlKey{"Alt A", SDLK_a, KMOD_LALT, 0x1E00},
        SdlKey{"Alt Z", SDLK_z, KMOD_LALT, 0x2C00},
        SdlKey{"Alt Shift F", SDLK_f, KMOD_LALT | KMOD_LSHIFT, 0x2100},
        SdlKey{"AltGr Q types a character", SDLK_q, KMOD_RALT, std::nullopt},
        SdlKey{"Ctrl Alt F", SDLK_f, KMOD_LALT | KMOD_LCTRL, std::nullopt},
        SdlKey{"Alt digit", SDLK_1, KMOD_LALT, std::nullopt},
        SdlKey{"letter", SDLK_f, kNone, std::nullopt},
        SdlKey{"space", SDLK_SPACE, kNone, std::nullopt},
        SdlKey{"minus", SDLK_MINUS, kNone, std::nullopt},
        SdlKey{"keypad 7", SDLK_KP_7, kNone, 0x4700}, SdlKey{"keypad 8", SDLK_KP_8, kNone, 0x4800},
        SdlKey{"keypad 9", SDLK_KP_9, kNone, 0x4900}, SdlKey{"keypad 4", SDLK_KP_4, kNone, 0x4B00},
        SdlKey{"keypad 5", SDLK_KP_5, kNone, std::nullopt},
        SdlKey{"keypad 6", SDLK_KP_6, kNone, 0x4D00}, SdlKey{"keypad 1", SDLK_KP_1, kNone, 0x4F00},
        SdlKey{"keypad 2", SDLK_KP_2, kNone, 0x5000}, SdlKey{"keypad 3", SDLK_KP_3, kNone, 0x5100},
        SdlKey{"keypad 0", SDLK_KP_0, kNone, 0x5200},
        SdlKey{"keypad point", SDLK_KP_PERIOD, kNone, 0x5300},
        SdlKey{"keypad 3 with Num Lock", SDLK_KP_3, kNum, std::nullopt},
        SdlKey{"keypad 9 with Num Lock", SDLK_KP_9, kNum, std::nullopt},
        SdlKey{"keypad point with Num Lock", SDLK_KP_PERIOD, kNum, std::nullopt},
        SdlKey{"keypad minus", SDLK_KP_MINUS, kNone, std::nullopt}),
    testing_support::ByWhat());

TEST(FullScreenKey, IsAltWithEitherEnter) {
  EXPECT_TRUE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_RALT));
  // Num Lock must not get in the way of the keypad's Enter.
  EXPECT_TRUE(platform::TogglesFullScreen(SDLK_KP_ENTER, KMOD_LALT | KMOD_NUM));
  EXPECT_FALSE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(platform::TogglesFullScreen(SDLK_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(platform::TogglesFullScreen(SDLK_f, KMOD_LALT));
}

// The size of the output in pixels and the rectangle the picture must take in it, as left, top,
// width and height.
struct AreaCase {
  const char* what;
  int outputWidth;
  int outputHeight;
  PixelRect area;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << c.what;
}

class PictureArea : public testing::TestWithParam<AreaCase> {};

// The spare space is halved on both sides. At 1366x768 the height allows 768 * 4 / 3 = 1024 pixels
// of width, and (1366 - 1024) / 2 = 171 are left on each side.
TEST_P(PictureArea, IsTheLargest4To3AreaInTheMiddle) {
  const auto& c = GetParam();
  EXPECT_EQ(platform::PictureAreaIn(c.outputWidth, c.outputHeight), c.area);
}

// One row departs from the largest area: 700x500 could hold a picture 666 wide, but it keeps
// 640x480 at scale 1 with bars of 30 and 10. An output smaller than the picture, 320x240, is
// filled by shrinking it.
INSTANTIATE_TEST_SUITE_P(
    All, PictureArea,
    testing::Values(AreaCase{"window at scale 1", 640, 480, {0, 0, 640, 480}},
                    AreaCase{"window at scale 2", 1280, 960, {0, 0, 1280, 960}},
                    AreaCase{"slightly larger window keeps scale 1", 700, 500, {30, 10, 640, 480}},
                    AreaCase{"wide window, bars left and right", 1000, 480, {180, 0, 640, 480}},
                    AreaCase{"tall window, bars above and below", 640, 600, {0, 60, 640, 480}},
                    AreaCase{"full screen 1024x768 fills it", 1024, 768, {0, 0, 1024, 768}},
                    AreaCase{"full screen 1920x1080", 1920, 1080, {240, 0, 1440, 1080}},
                    AreaCase{"full screen 1366x768", 1366, 768, {171, 0, 1024, 768}},
                    AreaCase{"full screen 2560x1440", 2560, 1440, {320, 0, 1920, 1440}},
                    AreaCase{"smaller than the picture", 320, 240, {0, 0, 320, 240}}),
    testing_support::ByWhat());

// A pointer position, the space it is measured in, and the cell expected there.
struct PointerCase {
  const char* what;
  PointerSpace space;
  // Counted in the window's own units, which are not output pixels on a high density display.
  int x;
  int y;
  // Row before column, both counted from 1; nothing when the pointer is on a bar beside the
  // picture.
  std::optional<CellPos> cell;
};

void PrintTo(const PointerCase& c, std::ostream* os) {
  *os << c.what;
}

class Pointer : public testing::TestWithParam<PointerCase> {};

TEST_P(Pointer, IsOverTheCellShownThere) {
  const auto& c = GetParam();
  // The position goes from window units to output pixels, then to a place inside the picture's
  // area, then to a cell 8 picture pixels wide and 16 high.
  EXPECT_EQ(platform::CellUnderPointer(c.space, c.x, c.y), c.cell);
}

// In each space the window's size comes first, then the output's size in pixels, then the height
// of the picture: 480 for 30 rows of graphics, 400 for 25 rows of text, at 16 pixels a row.
constexpr PointerSpace kGraphics640{640, 480, 640, 480, 480};
// 400 lines stretched over 480 pixels make a text row 19.2 pixels high, so the borders between
// rows fall inside a pixel.
constexpr PointerSpace kText640{640, 480, 640, 480, 400};
constexpr PointerSpace kGraphics1280{1280, 960, 1280, 960, 480};
// Two output pixels to each window unit: pointer 8,16 is output pixel 16,32 and picture pixel
// 8,16, the first of cell 2,2.
constexpr PointerSpace kGraphicsHighDensity{640, 480, 1280, 960, 480};
// The picture is 1440 wide here, with bars of 240 on the left and right; a column is 1440 / 80 =
// 18 pixels wide.
constexpr PointerSpace kTextFullHd{1920, 1080, 1920, 1080, 400};
constexpr PointerSpace kGraphicsFullHd{1920, 1080, 1920, 1080, 480};
constexpr PointerSpace kTextTall{640, 600, 640, 600, 400};
constexpr PointerSpace kText1024{1024, 768, 1024, 768, 400};

// The rows stand on both sides of each border. Text row 2 starts at 19.2, and pixel 19 already
// belongs to it, as its middle, 19.5, is past the border: 19.5 * 400 / 480 is 16.25, the first
// line of row 2, while 18.5 gives 15.4. At 1024x768 a row is 30.72 high, so pixel 30 is row 1 and
// 31 is row 2. The menu item lies 13 columns of 18 pixels past the bar of 240, hence column 14. A
// default PointerSpace, before there is a window, must give no cell.
INSTANTIATE_TEST_SUITE_P(
    All, Pointer,
    testing::Values(
        PointerCase{"top left pixel", kGraphics640, 0, 0, CellPos{1, 1}},
        PointerCase{"last pixel of the first cell", kGraphics640, 7, 15, CellPos{1, 1}},
        PointerCase{"first pixel of the second column", kGraphics640, 8, 15, CellPos{1, 2}},
        PointerCase{"first pixel of the second row", kGraphics640, 7, 16, CellPos{2, 1}},
        PointerCase{"bottom right pixel", kGraphics640, 639, 479, CellPos{30, 80}},
        PointerCase{"text rows 19.2 pixels high, row 1", kText640, 0, 18, CellPos{1, 1}},
        PointerCase{"text rows 19.2 pixels high, row 2", kText640, 0, 19, CellPos{2, 1}},
        PointerCase{"text row 25", kText640, 639, 479, CellPos{25, 80}},
        PointerCase{"scale 2, column 1", kGraphics1280, 15, 31, CellPos{1, 1}},
        PointerCase{"scale 2, column 2", kGraphics1280, 16, 32, CellPos{2, 2}},
        PointerCase{"high density display", kGraphicsHighDensity, 8, 16, CellPos{2, 2}},
        PointerCase{"high density, last cell", kGraphicsHighDensity, 639, 479, CellPos{30, 80}},
        PointerCase{"full screen, left border", kTextFullHd, 239, 500, std::nullopt},
        PointerCase{"full screen, first column", kTextFullHd, 240, 0, CellPos{1, 1}},
        PointerCase{"full screen, last column", kTextFullHd, 1679, 1079, CellPos{25, 80}},
        PointerCase{"full screen, right border", kTextFullHd, 1680, 500, std::nullopt},
        PointerCase{"full screen, menu bar item", kTextFullHd, 240 + 13 * 18, 20, CellPos{1, 14}},
        PointerCase{"full screen graphics, row 30", kGraphicsFullHd, 960, 1079, CellPos{30, 41}},
        PointerCase{"full screen 1024x768, row 2", kText1024, 0, 31, CellPos{2, 1}},
        PointerCase{"full screen 1024x768, row 1", kText1024, 0, 30, CellPos{1, 1}},
        PointerCase{"bar above", kTextTall, 100, 59, std::nullopt},
        PointerCase{"just below the bar above", kTextTall, 100, 60, CellPos{1, 13}},
        PointerCase{"last row above the bar below", kTextTall, 100, 539, CellPos{25, 13}},
        PointerCase{"bar below", kTextTall, 100, 540, std::nullopt},
        PointerCase{"no window yet", PointerSpace{}, 0, 0, std::nullopt}),
    testing_support::ByWhat());

// Every picture pixel is shown, in order, with no gaps at every scale a window
// or a full screen takes.
TEST(PicturePixels, CoverThePictureInOrder) {
  // The heights of the text and graphics pictures and their common width, each shown at its own
  // size and at larger ones.
  for (const int pictureSize : {400, 480, 640}) {
    for (const int areaSize : {pictureSize, 700, 768, 1024, 1080, 1280, 1440}) {
      if (areaSize < pictureSize) {
        continue;
      }
      EXPECT_EQ(platform::PicturePixelAt(0, areaSize, pictureSize), 0);
      // With both ends fixed and steps of 0 or 1 between them, no picture pixel can be left out or
      // shown out of order.
      EXPECT_EQ(platform::PicturePixelAt(areaSize - 1, areaSize, pictureSize), pictureSize - 1);
      for (int offset = 1; offset < areaSize; ++offset) {
        // Scales are not below 1 here, so two output pixels side by side show the same picture
        // pixel or the next one; a step of 2 would lose one.
        const int step = platform::PicturePixelAt(offset, areaSize, pictureSize) -
                         platform::PicturePixelAt(offset - 1, areaSize, pictureSize);
        ASSERT_TRUE(step == 0 || step == 1)
            << "area " << areaSize << " picture " << pictureSize << " offset " << offset;
      }
    }
  }
}

// At a whole scale k, output pixel x shows picture pixel x / k, rounded down. At scale 2, pixels 0
// and 1 show 0 and pixel 2 shows 1; at scale 3, pixel 5 is the last to show 1 and pixel 6 the
// first to show 2.
TEST(PicturePixels, RepeatWholeStepsEvenly) {
  EXPECT_EQ(platform::PicturePixelAt(0, 1280, 640), 0);
  EXPECT_EQ(platform::PicturePixelAt(1, 1280, 640), 0);
  EXPECT_EQ(platform::PicturePixelAt(2, 1280, 640), 1);
  EXPECT_EQ(platform::PicturePixelAt(1279, 1280, 640), 639);
  EXPECT_EQ(platform::PicturePixelAt(5, 1920, 640), 1);
  EXPECT_EQ(platform::PicturePixelAt(6, 1920, 640), 2);
}

} // namespace
