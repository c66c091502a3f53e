// Lines on the printer as the printer service gets them: code-page bytes, CR LF
// after each line, and a line break after the 80th character of a line. A
// fault the printer reports is a run-time error at the printing statement.
#pragma once

#include "platform/printer_port.h"

#include <source_location>
#include <string>
#include <string_view>

class SheetPrinter {
public:
  // The document is begun with the first character, so that a missing printer
  // is reported at the first line.
  SheetPrinter(platform::PrinterPort& port, std::string_view title) : port_(port), title_(title) {}
  void PrintLine(std::string_view text, std::source_location where);
  void Finish(std::source_location where);

  static constexpr int kLineWidth = 80;

private:
  void Send(unsigned char byte, std::source_location where);

  platform::PrinterPort& port_;
  std::string title_;
  bool begun_ = false;
  int column_ = 0;
};
