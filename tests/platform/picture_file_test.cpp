// The picture key's file: a PNG of the palette's colours that any reader
// decodes to the screen's picture with every pixel a square, whose texts
// name what it shows in Latin-1, as text chunks must be.
#include "platform/codepage.h"
#include "platform/headless/png_file.h"
#include "platform/indexed_png.h"
#include "platform/palette.h"
#include "platform/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using platform::Picture;

// Waiting for input throws ProgramExit, so a test that reaches such a wait fails at once instead
// of hanging.
class NoInput : public platform::Backend {
public:
  void AwaitInput(platform::Machine&) override { throw platform::ProgramExit{0}; }
  void Beep(platform::Machine&) override {}
};

// The file decoded by the PNG reader the snapshots are read with.
Picture Decoded(const std::string& png) {
  // ReadPng takes a path, so the bytes go through a temporary file. Its name comes from a hash of
  // the contents, which keeps different pictures apart.
  const auto path = std::filesystem::temp_directory_path() /
                    ("px10-picture-test-" + std::to_string(std::hash<std::string>{}(png)));
  // The unnamed stream is destroyed at the end of this statement. That flushes and closes the file
  // before ReadPng opens it.
  std::ofstream(path, std::ios::binary) << png;
  const auto picture = platform::ReadPng(path.string());
  std::filesystem::remove(path);
  // A file that cannot be decoded becomes an empty picture, so the caller's size check fails
  // rather than the access to a missing value.
  return picture.value_or(Picture{});
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The cast matters where char is signed: a byte such as 0xFC would otherwise be widened to a
    // negative number and set all the higher bits. The bytes 00 00 01 02 give 258.
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

// The text chunks: keyword to text, as the file holds them.
std::map<std::string, std::string> TextsOf(const std::string& png) {
  std::map<std::string, std::string> texts;
  // The first chunk follows the 8-byte signature. A chunk takes at least 12 bytes: length, type
  // and checksum of 4 bytes each, so the condition keeps the header reads inside the file.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    if (png.compare(at + 4, 4, "tEXt") == 0) {
      const std::string data = png.substr(at + 8, length);
      // A NUL byte separates the keyword from its text.
      const std::size_t end = data.find('\0');
      texts[data.substr(0, end)] = data.substr(end + 1);
    }
    // The stored length counts the data alone. A chunk with 5 bytes of data therefore moves the
    // position on by 17.
    at += 12 + length;
  }
  return texts;
}

Picture Stripes(int width, int height) {
  Picture picture{width, height, {}};
  // 7 and 16 share no factor, so the colours run 0, 7, 14, 5, 12 and so on, and all sixteen come
  // up before one repeats. Neighbours in a row always differ, which shows up a pixel shifted
  // sideways.
  for (int i = 0; i < width * height; ++i) {
    picture.pixels.push_back(platform::kVgaPalette[static_cast<std::size_t>(i * 7 % 16)]);
  }
  return picture;
}

TEST(IndexedPng, DecodesToThePictureWithEachPixelASquare) {
  for (const auto& [width, height, scale] : {std::tuple{5, 3, 4}, {3, 2, 1}, {16, 1, 3}}) {
    const Picture picture = Stripes(width, height);
    const Picture decoded = Decoded(platform::IndexedPng(picture, scale, {}));
    ASSERT_EQ(decoded.width, width * scale) << width << "x" << height << " by " << scale;
    ASSERT_EQ(decoded.height, height * scale);
    for (int y = 0; y < decoded.height; ++y) {
      for (int x = 0; x < decoded.width; ++x) {
        // Integer division maps a square back to its source pixel: at scale 4, columns 4 to 7 all
        // come from column 1.
        ASSERT_EQ(decoded.At(x, y), picture.At(x / scale, y / scale)) << x << "," << y;
      }
    }
  }
}

TEST(IndexedPng, HoldsItsTextsInLatin1AndLeavesEmptyOnesOut) {
  const platform::PngText texts[] = {
      {"Title", "Scheitelpunktsform"},
      {"Description", "Die Funktion y = ƒ(x) = │x│ + 2·x² + 4°, für €"},
      {"Author", ""},
  };
  const std::string png = platform::IndexedPng(Stripes(2, 2), 1, texts);
  // Characters that Latin-1 has become one byte, such as ² as 0xB2. The others are replaced: ƒ by
  // f, │ by a plain bar, € by a question mark. Comparing the whole map also proves that the empty
  // Author left no chunk.
  EXPECT_EQ(TextsOf(png),
            (std::map<std::string, std::string>{
                {"Title", "Scheitelpunktsform"},
                {"Description", "Die Funktion y = f(x) = |x| + 2\xB7x\xB2 + 4\xB0, f\xFCr ?"},
            }));
  EXPECT_EQ(Decoded(png).width, 2) << "a reader that checks the chunks' sums takes it";
}

TEST(PictureFile, IsTheScreenAtFourTimesItsSizeWithTheHeadline) {
  NoInput backend;
  platform::Machine machine(backend);
  machine.SetMode(platform::ScreenMode::Graphics, 4, 3);
  machine.Locate(2, 17);
  machine.Print("Die Normalform y = ƒ (x) = x²  +  2x + 1"_cp);
  machine.Graphics().SetPixel(100, 200, 14);
  std::string png = platform::PictureFileOf(machine);
  const Picture decoded = Decoded(png);
  ASSERT_EQ(decoded.width, 2560);
  ASSERT_EQ(decoded.height, 1920);
  // Pixel (100, 200) covers 400 to 403 across and 800 to 803 down. This is its last corner, and
  // one column further the background colour 3 begins.
  EXPECT_EQ(decoded.At(403, 803), platform::kVgaPalette[14]);
  EXPECT_EQ(decoded.At(404, 803), platform::kVgaPalette[3]);
  // No task title is set yet, so a Title entry would make the maps differ. The double blanks of
  // the printed line have shrunk to one.
  EXPECT_EQ(TextsOf(png), (std::map<std::string, std::string>{
                              {"Description", "Die Normalform y = f (x) = x\xB2 + 2x + 1"},
                              {"Software", "PX10 - Parabolix 1.0"},
                          }));

  machine.SetTaskTitle("Normalform"); // as a graph screen sets it
  EXPECT_EQ(TextsOf(platform::PictureFileOf(machine))["Title"], "Normalform");

  machine.SetMode(platform::ScreenMode::Text, 7, 0);
  EXPECT_EQ(Decoded(platform::PictureFileOf(machine)).height, 1600) << "a text screen: 4 x 400";
}

TEST(PictureFile, HeadlineIsTheFirstRowWithTextWithoutItsFrame) {
  NoInput backend;
  platform::Machine machine(backend);
  machine.SetMode(platform::ScreenMode::Text, 7, 0);
  EXPECT_EQ(platform::HeadlineOf(machine), "") << "an empty screen";
  machine.Locate(4, 7);
  machine.Print("╔═══ Unterprogramm >Scheitelpunktsform< ═══╗"_cp);
  machine.Locate(6, 7);
  machine.Print("║ Schreibweise ║"_cp);
  // The row at 4 wins over the one at 6. Its frame characters are gone, while the angle brackets
  // belong to the text and stay.
  EXPECT_EQ(platform::HeadlineOf(machine), "Unterprogramm >Scheitelpunktsform<");
  machine.Locate(2, 3);
  machine.Print("  Parabolx   Fkt.auswerten  "_cp);
  // The row printed last lies higher up, so position decides and not the order of printing. Outer
  // blanks are cut and the inner run of three becomes one.
  EXPECT_EQ(platform::HeadlineOf(machine), "Parabolx Fkt.auswerten");
}

TEST(PictureFile, IsNamedAfterTheLocalTime) {
  std::tm time{};
  // std::tm counts years from 1900 and months from 0, so month 0 must appear as 01. The one-digit
  // values check the padding with zeros.
  time.tm_year = 2026 - 1900;
  time.tm_mon = 0;
  time.tm_mday = 3;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  EXPECT_EQ(platform::PictureFileName(time), "px10-2026-01-03-090507.png");
}

} // namespace
