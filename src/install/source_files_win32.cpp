// What drive A: must hold on Windows.
#include "install/source_files.h"

#include <algorithm>
#include <cctype>

namespace install {

const std::string_view kProgramFile = "PX10.EXE";
const std::string_view kUnpackFirst =
    "Bitte entpacke zuerst die ganze ZIP-Datei und starte INSTALL.EXE aus dem entpackten Ordner.";

// Ignores case byte by byte, so "px10.exe" equals "PX10.EXE"; names of different length differ.
// The casts are needed because tolower is undefined for negative char values.
bool SameFileName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

} // namespace install
