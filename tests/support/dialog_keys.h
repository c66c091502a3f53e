// Play-script lines that fill a task's input dialog.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Types each field's text (none for an empty one), Tab between, PgDn at the end.
inline std::string FieldKeys(const std::vector<std::string>& fields) {
  std::string keys;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!fields[i].empty()) {
      keys += "type " + fields[i] + "\n";
    }
    keys += i + 1 < fields.size() ? "key Tab\n" : "key PgDn\n";
  }
  return keys;
}

} // namespace testing_support
