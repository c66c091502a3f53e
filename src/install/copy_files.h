// The copy the installer makes: the files in the root of drive A: (not its
// subfolders) into the target folder, by the program itself.
#pragma once

#include "install/drive_map.h"
#include "install/target_folder.h"

#include <functional>
#include <string>
#include <string_view>

namespace install {

// One line of the report, UTF-8.
using ReportLine = std::function<void(const std::string&)>;

enum class CopyOutcome { Copied, Failed, Stopped };

// Creates the folder the DOS path target (UTF-8) leads to, with its parents,
// and copies every regular file of A: into it, as one set: all are written
// under names of their own first, and only when all are complete do they
// take their names, replacing the old ones. Reports each file copied, each
// entry of A: left out and why, a replaced file that was read-only or not
// put there by an installer, a fault in German and the closing count. After
// a fault or a stop the target holds what it held before, and folders made
// for it are removed again.
CopyOutcome InstallDistribution(const DriveMap& drives, std::string_view target,
                                const ReportLine& report, const StopRequested& stop);

} // namespace install
