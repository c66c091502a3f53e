// A printer for in-process tests: keeps what it was sent and reports a fault
// where a test asks for one.
#pragma once

#include "platform/machine.h"
#include "platform/printer_port.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace testing_support {

class RecordingPrinter : public platform::PrinterPort {
public:
  using Fault = platform::PrinterFault;

  std::string bytes; // everything sent, over all documents
  int documentsBegun = 0;
  int documentsEnded = 0;
  bool open = false;

  std::optional<Fault> faultAtBegin;
  std::optional<Fault> faultAtEnd;
  std::optional<std::size_t> faultAtByte; // the index in bytes that fails
  Fault byteFault = Fault::WriteFailed;

  std::optional<Fault> BeginDocument(std::string_view) override {
    ++documentsBegun;
    open = !faultAtBegin;
    return faultAtBegin;
  }
  std::optional<Fault> Send(unsigned char byte) override {
    if (!open) {
      return Fault::NotAnswering;
    }
    if (faultAtByte && *faultAtByte == bytes.size()) {
      return byteFault;
    }
    bytes += static_cast<char>(byte);
    return std::nullopt;
  }
  std::optional<Fault> EndDocument() override {
    ++documentsEnded;
    open = false;
    return faultAtEnd;
  }
};

// A recording printer, connected to the machine, which owns it.
inline RecordingPrinter& ConnectRecordingPrinter(platform::Machine& machine) {
  auto printer = std::make_unique<RecordingPrinter>();
  RecordingPrinter& connected = *printer;
  machine.ConnectPrinter(std::move(printer));
  return connected;
}

} // namespace testing_support
