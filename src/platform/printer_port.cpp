/*
 * Holds the one printer the program prints on and converts code-page bytes to UTF-8. printer()
 * needs a living PrinterScope.
 */
#include "platform/printer_port.h"

#include "platform/codepage.h"

#include <cassert>

namespace platform {

namespace {
PrinterPort* current = nullptr;
}

PrinterPort& printer() {
  assert(current != nullptr && "no printer in scope");
  return *current;
}

// Remembering the earlier printer lets scopes nest, provided they end in reverse order.
PrinterScope::PrinterScope(PrinterPort& port) : previous_(current) {
  current = &port;
}
PrinterScope::~PrinterScope() {
  current = previous_;
}

std::string PrinterUtf8(unsigned char byte) {
  if (byte < 0x20) {
    return std::string(1, static_cast<char>(byte));
  }
  return ToUtf8(std::string(1, static_cast<char>(byte)));
}

} // namespace platform
