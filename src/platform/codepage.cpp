/*
 * Converts between code-page bytes and UTF-8 at run time. Both directions rest on kUpperHalf:
 * ToUtf8 reads the glyph table built from it, while FromUtf8 decodes each character and searches
 * it through ByteOf. Bytes 1 to 31 and 127 do not survive a round trip, since their symbols have
 * no byte to return to.
 */
#include "platform/codepage.h"

namespace platform {

namespace {

// The symbols the VGA font draws for the control bytes.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr std::array<char32_t, 256> MakeGlyphs() {
  std::array<char32_t, 256> glyphs{};
  for (std::size_t i = 0; i < 32; ++i) {
    glyphs[i] = kLowGlyphs[i];
  }
  for (std::size_t i = 32; i < 127; ++i) {
    glyphs[i] = static_cast<char32_t>(i);
  }
  glyphs[127] = 0x2302;
  for (std::size_t i = 0; i < 128; ++i) {
    glyphs[128 + i] = detail::kUpperHalf[i];
  }
  return glyphs;
}

} // namespace

const std::array<char32_t, 256> kCodePageGlyphs = MakeGlyphs();

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes hold 16 bits, hence the limit below U+10000. U+2302 becomes E2 8C 82.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::optional<unsigned char> CodePageByte(char32_t cp) {
  return detail::ByteOf(cp);
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    try {
      // Moves i past the sequence, so the loop has no step of its own; bad input arrives as a
      // thrown string literal.
      cp = detail::DecodeUtf8(utf8, i);
    } catch (const char*) {
      return std::nullopt;
    }
    const auto byte = detail::ByteOf(cp);
    if (!byte) {
      return std::nullopt;
    }
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Without the cast a byte above 127 could be a negative index where char is signed.
    AppendUtf8(out, kCodePageGlyphs[static_cast<unsigned char>(c)]);
  }
  return out;
}

} // namespace platform
