/*
 * Sends lines to the printer port byte by byte and turns its faults into run-time errors.
 * PrintLine passes each byte through Send, which begins the document when none is open; Finish
 * ends it, or does nothing if none is.
 */
#include "print/sheet_printer.h"

#include "display/run_time_error.h"
#include "platform/printer_port.h"

namespace {

int ErrorNumberOf(platform::PrinterFault fault) {
  switch (fault) {
  case platform::PrinterFault::NotAnswering:
    return kErrorPrinterNotAnswering;
  case platform::PrinterFault::OutOfPaper:
    return kErrorOutOfPaper;
  case platform::PrinterFault::WriteFailed:
    break;
  }
  return kErrorInputOutput;
}

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kLineFeed = 0x0A;

} // namespace

void SheetPrinter::Send(unsigned char byte, std::source_location where) {
  auto fault = begun_ ? std::nullopt : port_.BeginDocument(title_);
  begun_ = true;
  if (!fault) {
    fault = port_.Send(byte);
  }
  if (fault) {
    // Ended and marked so before the error is raised, so a later Finish does not end the document
    // again.
    port_.EndDocument();
    begun_ = false;
    RaiseError(ErrorNumberOf(*fault), where);
  }
}

void SheetPrinter::PrintLine(std::string_view text, std::source_location where) {
  for (const char c : text) {
    Send(static_cast<unsigned char>(c), where);
    // A text of exactly 80 characters gets this break and the one below, so an empty line follows
    // it.
    if (++column_ == kLineWidth) {
      Send(kCarriageReturn, where);
      Send(kLineFeed, where);
      column_ = 0;
    }
  }
  Send(kCarriageReturn, where);
  Send(kLineFeed, where);
  column_ = 0;
}

void SheetPrinter::Finish(std::source_location where) {
  if (!begun_) {
    return;
  }
  begun_ = false;
  if (const auto fault = port_.EndDocument()) {
    RaiseError(ErrorNumberOf(*fault), where);
  }
}
