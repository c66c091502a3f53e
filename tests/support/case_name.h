// Readable names for table-driven tests.
#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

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

// For cases with a `what` description.
struct ByWhat {
  template <class T> std::string operator()(const testing::TestParamInfo<T>& info) const {
    return CaseName(info.param.what) + "_" + std::to_string(info.index);
  }
};

// For cases without one.
struct ByIndex {
  template <class T> std::string operator()(const testing::TestParamInfo<T>& info) const {
    return "Case" + std::to_string(info.index);
  }
};

} // namespace testing_support
