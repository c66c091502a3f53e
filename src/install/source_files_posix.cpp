// What drive A: must hold on Linux.
#include "install/source_files.h"

namespace install {

const std::string_view kProgramFile = "px10";
const std::string_view kUnpackFirst =
    "Bitte entpacke zuerst das ganze Archiv und starte install aus dem entpackten Ordner.";

bool SameFileName(std::string_view a, std::string_view b) {
  return a == b;
}

} // namespace install
