/*
 * Gives the installer's own faults an error category; one static object serves every call, since
 * categories are compared by address.
 */
#include "install/install_error.h"

#include <string>

namespace install {

namespace {

class Category : public std::error_category {
public:
  const char* name() const noexcept override { return "install"; }
  std::string message(int value) const override { return "install fault " + std::to_string(value); }
};

} // namespace

const std::error_category& InstallCategory() {
  static const Category category;
  return category;
}

} // namespace install
