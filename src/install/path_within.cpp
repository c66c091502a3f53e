/*
 * Tells whether one path lies in another by comparing them name by name.
 */
#include "install/path_within.h"

#include <algorithm>

namespace install {

namespace fs = std::filesystem;

namespace {

fs::path Resolved(const fs::path& path) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

} // namespace

bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path inner = Resolved(path);
  const fs::path outer = Resolved(folder);
  // Whole names are compared, so /a/bc is not within /a/b, while a folder is within itself.
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

} // namespace install
