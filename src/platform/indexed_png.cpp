/*
 * Builds a whole PNG in a string, without touching a file. The picture becomes rows of 4-bit
 * palette indices, each enlarged row being followed by rows that only say "as above", and stb's
 * zlib compressor packs the result. The chunks are appended in the order the format asks for:
 * header, palette, texts, image data, end. Indices and the palette chunk both come from
 * kVgaPalette, so their order agrees.
 */
#include "platform/indexed_png.h"

#include "platform/palette.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace platform {

namespace {

// No NUL is among these eight bytes, so the view built from the literal has the full length.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr char kBitsPerPixel = 4; // sixteen colours
constexpr char kPaletteColours = 3;
constexpr int kDeflateQuality = 8;
constexpr char kFilterNone = 0;
constexpr char kFilterUp = 2; // a row the same as the one above is all zeros

// Bit by bit: the chunks are short but for the image data, whose few
// kilobytes this takes a fraction of a millisecond.
std::uint32_t Crc32(std::string_view bytes) {
  // The reflected CRC-32 that PNG prescribes: it starts with all bits set, takes the low bit first
  // and is inverted at the end.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
  }
  return crc ^ 0xFFFFFFFFu;
}

// PNG stores its numbers with the highest byte first: 640 is 0x280 and becomes 00 00 02 80.
void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  // The checksum covers type and data but not the length before them, so the place where the type
  // begins is kept.
  const std::size_t typed = png.size();
  png.append(type).append(data);
  AppendBigEndian(png, Crc32(std::string_view(png).substr(typed)));
}

// What Latin-1 lacks of the screen's characters stands in as what it looks like.
char Latin1Of(std::uint32_t code) {
  if (code <= 0xFF) {
    return static_cast<char>(code);
  }
  switch (code) {
  case 0x0192: // the function sign
    return 'f';
  case 0x2502: // the absolute-value bar
  case 0x2551:
    return '|';
  default:
    return '?';
  }
}

// Decodes UTF-8 by hand and writes one byte for each character. "ü" is C3 BC: the lead keeps 3,
// and 3 << 6 | 0x3C is 0xFC. A sequence cut off by the end of the text is decoded from the bytes
// there are.
std::string Latin1(std::string_view utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask strips the length marker from the lead byte: 0x7F >> 2 is 0x1F for two bytes, 0x7F
    // >> 3 is 0x0F for three.
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      code = code << 6 | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3Fu);
    }
    latin1.push_back(Latin1Of(code));
    i += length;
  }
  return latin1;
}

// The position in the palette, the first one if a colour occurs twice. An unknown colour gets
// index 0.
std::uint8_t ColourIndex(const Rgb& pixel) {
  const auto found = std::find(kVgaPalette.begin(), kVgaPalette.end(), pixel);
  return found == kVgaPalette.end() ? 0 : static_cast<std::uint8_t>(found - kVgaPalette.begin());
}

// The scan lines before compression: each of the picture's rows scale
// times, the first as it is, the others "the same as the one above".
std::string ScanLines(const Picture& picture, int scale) {
  const int width = picture.width * scale;
  // Rounded up to whole bytes: 5 pixels are 20 bits and take 3 bytes. The filter byte before each
  // line comes on top.
  const auto rowBytes = static_cast<std::size_t>((width * kBitsPerPixel + 7) / 8);
  std::string lines;
  lines.reserve((rowBytes + 1) * static_cast<std::size_t>(picture.height * scale));
  std::string row(rowBytes, '\0');
  for (int y = 0; y < picture.height; ++y) {
    std::fill(row.begin(), row.end(), '\0');
    for (int x = 0; x < width; ++x) {
      const std::uint8_t index = ColourIndex(picture.At(x / scale, y));
      // Two pixels share a byte, the left one in the high half: indices 1 and 2 give 0x12. The
      // halves are or-ed in, which is why the row is zeroed first.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<char>(x % 2 == 0 ? index << 4 : index);
    }
    lines.push_back(kFilterNone);
    lines += row;
    for (int again = 1; again < scale; ++again) {
      lines.push_back(kFilterUp);
      lines.append(rowBytes, '\0');
    }
  }
  return lines;
}

// Takes its own copy because stb wants a pointer to bytes that are not const. The buffer stb
// returns is copied into the string and then freed with stb's own macro.
std::string Compressed(std::string lines) {
  struct Free {
    void operator()(unsigned char* data) const { STBIW_FREE(data); }
  };
  int length = 0;
  const std::unique_ptr<unsigned char, Free> data(
      stbi_zlib_compress(reinterpret_cast<unsigned char*>(lines.data()),
                         static_cast<int>(lines.size()), &length, kDeflateQuality));
  return std::string(reinterpret_cast<const char*>(data.get()), static_cast<std::size_t>(length));
}

} // namespace

std::string IndexedPng(const Picture& picture, int scale, std::span<const PngText> texts) {
  std::string png(kSignature);
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.width * scale));
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.height * scale));
  // Five single bytes complete the 13 of the header: depth, colour type, compression, filter
  // method and interlace.
  header += {kBitsPerPixel, kPaletteColours, 0, 0, 0}; // deflate, no interlace
  AppendChunk(png, "IHDR", header);
  std::string palette;
  for (const Rgb& colour : kVgaPalette) {
    palette +=
        {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
  }
  AppendChunk(png, "PLTE", palette);
  for (const PngText& text : texts) {
    if (!text.text.empty()) {
      std::string chunk(text.keyword);
      // A NUL separates keyword and text, so the keyword itself must contain none.
      chunk.push_back('\0');
      AppendChunk(png, "tEXt", chunk.append(Latin1(text.text)));
    }
  }
  AppendChunk(png, "IDAT", Compressed(ScanLines(picture, scale)));
  AppendChunk(png, "IEND", "");
  return png;
}

} // namespace platform
