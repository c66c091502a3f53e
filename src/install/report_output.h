#pragma once

#include <string>

// Writes one line of the report (UTF-8) to standard output; false when it
// could not be written. A console on Windows gets it in its own characters.
bool WriteReportLine(const std::string& utf8);
