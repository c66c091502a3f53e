#pragma once

#include "platform/machine.h"

#include <string>

// Shows one line of the copy report on the text screen, below the lines
// before it (scrolling up once the screen is full), and on standard output.
void ShowReportLine(platform::Machine& pc, const std::string& utf8);
