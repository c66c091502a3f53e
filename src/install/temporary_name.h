// The names the installer gives its files while they are written.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace install {

constexpr std::string_view kTemporaryPrefix = ".install-";
constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomCharacters = 6;

inline std::string NewTemporaryName(std::mt19937& random) {
  std::string name(kTemporaryPrefix);
  for (std::size_t i = 0; i < kRandomCharacters; ++i) {
    name += kNameCharacters[random() % kNameCharacters.size()];
  }
  return name;
}

inline bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryPrefix.size() + kRandomCharacters &&
         name.starts_with(kTemporaryPrefix) &&
         std::all_of(name.begin() + kTemporaryPrefix.size(), name.end(),
                     [](char c) { return kNameCharacters.find(c) != std::string_view::npos; });
}

// Takes a temporary off the list of those not yet committed.
inline void Forget(std::vector<std::string>& temporaries, const std::string& name) {
  temporaries.erase(std::remove(temporaries.begin(), temporaries.end(), name), temporaries.end());
}

} // namespace install
