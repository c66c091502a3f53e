/*
 * Prints a line and flushes it, so a failed write shows.
 */
#include "install/report_output.h"

#include <iostream>

bool WriteReportLine(const std::string& utf8) {
  std::cout << utf8 << std::endl;
  return static_cast<bool>(std::cout);
}
