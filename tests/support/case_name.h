// Readable names for table-driven tests.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// The case's description with everything but letters and digits dropped.
inline std::string CaseName(std::string_view what) {
  std::string name;
  bool upper = true;
  for (const char c : what) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name.empty() ? "Case" : name;
}

// A value as it is written (a number, a key name, a script line), its signs
// spelled out so that "-1", "1" and "," still differ, at most 40 characters.
inline std::string SpelledName(std::string_view text) {
  static constexpr std::array<std::pair<char, std::string_view>, 9> kSigns = {{{'-', "Minus"},
                                                                               {'+', "Plus"},
                                                                               {'.', "Point"},
                                                                               {',', "Comma"},
                                                                               {'#', "Hash"},
                                                                               {'/', "Slash"},
                                                                               {'\\', "Backslash"},
                                                                               {'\n', "Nl"},
                                                                               {'\0', "Nul"}}};
  std::string spelled;
  for (const char c : text) {
    const auto sign = std::find_if(kSigns.begin(), kSigns.end(),
                                   [c](const auto& entry) { return entry.first == c; });
    spelled += sign != kSigns.end() ? " " + std::string(sign->second) + " " : std::string(1, c);
  }
  const std::string name = CaseName(spelled);
  return name.size() > 40 ? name.substr(0, 40) : name;
}

inline std::string SpelledName(double value) {
  std::ostringstream text;
  text.precision(15);
  text << value;
  return SpelledName(text.str());
}

// For cases with a `what` description.
struct ByWhat {
  template <class T> std::string operator()(const testing::TestParamInfo<T>& info) const {
    return CaseName(info.param.what) + "_" + std::to_string(info.index);
  }
};

// For cases named by one of their fields, spelled out: ByField<&Case::text>.
template <auto field> struct ByField {
  template <class T> std::string operator()(const testing::TestParamInfo<T>& info) const {
    return SpelledName(info.param.*field) + "_" + std::to_string(info.index);
  }
};

// For cases that are a text themselves.
struct ByText {
  template <class T> std::string operator()(const testing::TestParamInfo<T>& info) const {
    return SpelledName(info.param) + "_" + std::to_string(info.index);
  }
};

} // namespace testing_support
