// The drives on Windows: the real ones, but A: (the floppy the program came
// on) is the folder holding the installer.
#include "install/drive_map.h"

#include <string>
#include <windows.h>

namespace install {

namespace {

constexpr char kFloppyDrive = 'A';

std::optional<std::filesystem::path> ProgramFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) {
      return std::nullopt;
    }
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

} // namespace

DriveMap DriveMap::Defaults() {
  DriveMap drives;
  for (char letter = kFloppyDrive + 1; letter <= 'Z'; ++letter) {
    drives.Map(letter, std::filesystem::path(std::string(1, letter) + ":\\"));
  }
  if (const auto folder = ProgramFolder()) {
    drives.Map(kFloppyDrive, *folder);
  }
  return drives;
}

} // namespace install
