// The printers a native program prints on: a file or device named on the
// command line, or the system's default printer.
#pragma once

#include "platform/printer_port.h"

#include <memory>
#include <string>

namespace platform {

// Appends the raw bytes to a file or printer device.
std::unique_ptr<PrinterPort> MakeFilePrinter(std::string path, PrinterWait wait = {});

#ifdef _WIN32
// One job per document on Windows's default printer, drawn as text.
std::unique_ptr<PrinterPort> MakeQueuePrinter(PrinterWait wait = {});
#else
// One job per document on the system's default print queue, as UTF-8 text.
// The print server's library is loaded with the first document; without it
// there is no printer.
constexpr const char* kPrintServerLibrary = "libcups.so.2";
std::unique_ptr<PrinterPort> MakeQueuePrinter(PrinterWait wait = {},
                                              std::string library = kPrintServerLibrary);
#endif

} // namespace platform
