// The program's texts are single bytes of the DOS code page (437, with the
// superscript three of 850 at 252). Source literals stay readable UTF-8 and
// are converted at compile time with the _cp suffix.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Unicode code points of the bytes 0..255 as the screen shows them.
extern const std::array<char32_t, 256> kCodePageGlyphs;

namespace detail {

constexpr std::array<char32_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

constexpr char32_t kSuperscriptN = 0x207F; // 437's glyph at 252; accepted as the cubic exponent

constexpr std::optional<unsigned char> ByteOf(char32_t cp) {
  if (cp < 0x80) {
    return static_cast<unsigned char>(cp);
  }
  if (cp == kSuperscriptN) {
    return 252;
  }
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == cp) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

// Decodes one UTF-8 sequence starting at text[i]; advances i. Only the
// shortest form of a character is one: an overlong form ("\xC0\xAF" for
// "/"), a surrogate or a stray continuation byte is invalid.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = 0;
  char32_t cp = lead;
  char32_t smallest = 0;
  if (lead >= 0xF8) {
    throw "invalid UTF-8 in a text literal";
  }
  if (lead >= 0xF0) {
    extra = 3;
    cp = lead & 0x07;
    smallest = 0x10000;
  } else if (lead >= 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0x80) {
    throw "invalid UTF-8 in a text literal";
  }
  for (; extra > 0; --extra) {
    if (i >= text.size()) {
      throw "truncated UTF-8 in a text literal";
    }
    const auto next = static_cast<unsigned char>(text[i++]);
    if ((next & 0xC0) != 0x80) {
      throw "invalid UTF-8 in a text literal";
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    throw "invalid UTF-8 in a text literal";
  }
  return cp;
}

template <std::size_t N> struct Utf8Literal {
  char chars[N]{};
  constexpr Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      chars[i] = text[i];
    }
  }
  constexpr std::string_view View() const { return {chars, N - 1}; }
};

constexpr std::size_t EncodedLength(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size(); ++length) {
    DecodeUtf8(utf8, i);
  }
  return length;
}

template <Utf8Literal S> struct Encoded {
  static constexpr auto bytes = [] {
    std::array<char, EncodedLength(S.View())> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < S.View().size();) {
      const auto byte = ByteOf(DecodeUtf8(S.View(), i));
      if (!byte) {
        throw "character outside the DOS code page in a text literal";
      }
      out[n++] = static_cast<char>(*byte);
    }
    return out;
  }();
};

} // namespace detail

// "Schüler"_cp is the code-page text of the literal, made at compile time.
template <detail::Utf8Literal S> constexpr std::string_view operator""_cp() {
  return {detail::Encoded<S>::bytes.data(), detail::Encoded<S>::bytes.size()};
}

// The code-page byte of a character, if it has one.
std::optional<unsigned char> CodePageByte(char32_t cp);

// Decodes UTF-8 to code-page text; nullopt when a character has no byte.
std::optional<std::string> FromUtf8(std::string_view utf8);

// The screen's glyphs of code-page text as UTF-8 (byte 0 shows as a blank).
std::string ToUtf8(std::string_view text);

// Appends one character (below U+10000) in UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

} // namespace platform

using platform::operator""_cp;
