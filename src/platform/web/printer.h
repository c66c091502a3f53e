// The printer of the page: each document is handed over whole as text, for
// the browser's print dialog and as a file to download.
#pragma once

#include "platform/printer_port.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The document's title and its lines as UTF-8, each ended by a line feed.
using SheetSink = std::function<void(const std::string& title, const std::string& text)>;

// Never faults: the page always takes the sheet.
std::unique_ptr<PrinterPort> MakeBrowserPrinter(SheetSink sink);

} // namespace platform
