/*
 * Supplies the port used when there is no printer, and the UTF-8 form of a single printed byte.
 */
#include "platform/printer_port.h"

#include "platform/codepage.h"

namespace platform {

namespace {

class NoPrinter final : public PrinterPort {
public:
  std::optional<PrinterFault> BeginDocument(std::string_view) override {
    return PrinterFault::NotAnswering;
  }
  std::optional<PrinterFault> Send(unsigned char) override { return PrinterFault::NotAnswering; }
  // Nothing was begun, so there is nothing whose ending could fail.
  std::optional<PrinterFault> EndDocument() override { return std::nullopt; }
};

} // namespace

std::unique_ptr<PrinterPort> MakeNoPrinter() {
  return std::make_unique<NoPrinter>();
}

std::string PrinterUtf8(unsigned char byte) {
  // Control bytes bypass ToUtf8, so CR and LF still move the paper.
  if (byte < 0x20) {
    return std::string(1, static_cast<char>(byte));
  }
  return ToUtf8(std::string(1, static_cast<char>(byte)));
}

} // namespace platform
