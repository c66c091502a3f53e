// The copy the installer makes: the files in the root of drive A: (not its
// subfolders) into the target folder, by the program itself.
#pragma once

#include "install/drive_map.h"

#include <functional>
#include <string>
#include <string_view>

namespace install {

// One line of the report, UTF-8.
using ReportLine = std::function<void(const std::string&)>;

// Creates the folder the DOS path target (UTF-8) leads to, with its parents,
// and copies every regular file of A: into it, overwriting existing ones and
// keeping their permissions; a file replaces its old copy only once it is
// complete, and nothing found in the target is written through. Reports each
// file copied, each entry of A: left out and why, a read-only file replaced,
// a fault in German and the closing count; stops at the first fault, keeping
// the files copied before it. True after a full copy.
bool InstallDistribution(const DriveMap& drives, std::string_view target, const ReportLine& report);

} // namespace install
