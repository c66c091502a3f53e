#pragma once

#include <string>
#include <vector>

namespace platform {

// The arguments after the program's name, UTF-8: on Windows read from the
// wide command line, as the narrow one is in the ANSI code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

} // namespace platform
