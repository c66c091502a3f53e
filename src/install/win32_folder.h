// What the Windows files of the target folder share: the folder's state
// behind TargetFolder, and the system's faults as the report names them.
#pragma once

#include "install/target_folder.h"

#include <random>
#include <string>
#include <vector>
#include <windows.h>

namespace install {

// The last fault of the system as the portable condition (or the
// installer's own) that the report names, where there is one.
std::error_code LastError();

// Whether Windows takes name for a file or folder of its own: no character
// it keeps for paths and wildcards, no device name.
bool IsValidName(const std::string& name);

FileStamp StampOf(DWORD sizeHigh, DWORD sizeLow, const FILETIME& written);

struct TargetFolder::System {
  std::filesystem::path folder;
  std::vector<std::filesystem::path> madeFolders; // outermost first
  bool madeTarget = false;
  HANDLE lock = INVALID_HANDLE_VALUE;
  std::vector<std::string> temporaries; // not yet committed
  std::mt19937 random{std::random_device{}()};

  std::filesystem::path Named(const std::string& name) const;
  void RemoveTemporary(const std::string& name);
  void RemoveTemporaries();
};

} // namespace install
