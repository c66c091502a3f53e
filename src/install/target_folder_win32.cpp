/*
 * Does the target's work by path: walks to the folder, locks and keeps the list file, inspects
 * names, moves temporaries into place and undoes a failed run. Open comes first and Lock second,
 * because ReadList and WriteList use the handle Lock leaves in system_. Walk records the folders
 * it made, so that a failed Open or a later Abandon can remove them. Temporaries stay on a list
 * until Commit takes them off; Abandon and the destructor delete the rest.
 */
#include "install/german_reason.h"
#include "install/install_error.h"
#include "install/path_within.h"
#include "install/temporary_name.h"
#include "install/win32_folder.h"
#include "platform/file_names.h"

#include <algorithm>

namespace install {

namespace fs = std::filesystem;

namespace {

constexpr DWORD kLongestList = 1 << 20;

// Into the folder name in folder, made if it is missing.
std::error_code Enter(fs::path& folder, const std::string& name, std::vector<fs::path>& made) {
  if (!IsValidName(name)) {
    return InstallError::InvalidName;
  }
  const fs::path next = folder / platform::PathOfUtf8(name);
  const DWORD attributes = GetFileAttributesW(next.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // Only a name that is missing is made; for any other fault, and when making it fails, the
    // system's last error is returned.
    if (GetLastError() != ERROR_FILE_NOT_FOUND || !CreateDirectoryW(next.c_str(), nullptr)) {
      return LastError();
    }
    // Outermost first, the order RemoveMadeFolders reverses.
    made.push_back(next);
  } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return std::make_error_code(std::errc::not_a_directory);
  }
  // Changes only on success, so after a fault the caller still has the last good folder.
  folder = next;
  return {};
}

std::error_code Walk(const fs::path& root, const std::vector<std::string>& names,
                     const fs::path& source, TargetFolder::System& system) {
  const DWORD attributes = GetFileAttributesW(root.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return LastError();
  }
  fs::path folder = root;
  for (const std::string& name : names) {
    // Checked before each step, so no folder is ever made inside the source.
    if (IsWithin(folder, source)) {
      return InstallError::InsideSource;
    }
    if (const std::error_code error = Enter(folder, name, system.madeFolders)) {
      return error;
    }
    // A name can be a link or junction to elsewhere. Checking right after entering it stops the
    // walk before the next folder is made out there.
    if (!IsWithin(folder, root)) {
      return InstallError::OutOfDrive;
    }
  }
  // The loop checks a folder only before going on from it, so the last one is checked here.
  if (IsWithin(folder, source)) {
    return InstallError::InsideSource;
  }
  system.folder = folder;
  // Folders are made in the order of the way, so a target made by this run is the last one
  // recorded. If c:\a exists and b is made in it, madeFolders ends with c:\a\b, which is the
  // folder reached.
  system.madeTarget = !system.madeFolders.empty() && system.madeFolders.back() == folder;
  return {};
}

// Backwards, because an outer folder is empty only once the inner one is gone. RemoveDirectoryW
// refuses a folder that still holds something, so such folders stay.
void RemoveMadeFolders(const std::vector<fs::path>& madeFolders) {
  for (auto made = madeFolders.rbegin(); made != madeFolders.rend(); ++made) {
    RemoveDirectoryW(made->c_str());
  }
}

// Files of an earlier installer of ours that was ended while it copied.
void RemoveStaleTemporaries(const TargetFolder::System& system) {
  WIN32_FIND_DATAW found{};
  // The pattern only narrows the search; IsTemporaryName decides on each name found.
  const HANDLE search = FindFirstFileW(
      (system.folder / platform::PathOfUtf8(std::string(kTemporaryPrefix) + "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return;
  }
  // FindFirstFileW has already delivered the first match, so it is handled before asking for the
  // next.
  do {
    const std::string name = platform::Utf8OfPath(fs::path(found.cFileName));
    if (IsTemporaryName(name) && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      DeleteFileW(system.Named(name).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

} // namespace

// Joins the halves into 64 bits: a high part of 1 and a low part of 5 give 4294967301. Without the
// widening before the shift the high part would be lost.
FileStamp StampOf(DWORD sizeHigh, DWORD sizeLow, const FILETIME& written) {
  return {(std::uint64_t{sizeHigh} << 32) | sizeLow,
          static_cast<std::int64_t>((std::uint64_t{written.dwHighDateTime} << 32) |
                                    written.dwLowDateTime)};
}

fs::path TargetFolder::System::Named(const std::string& name) const {
  return folder / platform::PathOfUtf8(name);
}

void TargetFolder::System::RemoveTemporary(const std::string& name) {
  DeleteFileW(Named(name).c_str());
  Forget(temporaries, name);
}

void TargetFolder::System::RemoveTemporaries() {
  while (!temporaries.empty()) {
    RemoveTemporary(temporaries.back());
  }
}

// Returns null with error set after a fault, and then has removed the folders made on the way. On
// success error is cleared.
std::unique_ptr<TargetFolder> TargetFolder::Open(const fs::path& root,
                                                 const std::vector<std::string>& names,
                                                 const fs::path& source, std::error_code& error) {
  auto system = std::make_unique<System>();
  error = Walk(root, names, source, *system);
  if (error) {
    RemoveMadeFolders(system->madeFolders);
    return nullptr;
  }
  // The constructor is private, which keeps make_unique from calling it.
  return std::unique_ptr<TargetFolder>(new TargetFolder(std::move(system)));
}

TargetFolder::TargetFolder(std::unique_ptr<System> system) : system_(std::move(system)) {}

TargetFolder::~TargetFolder() {
  system_->RemoveTemporaries();
  // Abandon sets the handle to INVALID_HANDLE_VALUE once it has closed it, so it is not closed
  // twice.
  if (system_->lock != INVALID_HANDLE_VALUE) {
    CloseHandle(system_->lock);
  }
}

// Held open unshared: a second installer cannot open it while this one runs.
bool TargetFolder::Lock(std::error_code& error) {
  // The share mode of 0 is the lock itself; OPEN_ALWAYS makes the file when there is none and
  // keeps the contents of an existing one.
  system_->lock = CreateFileW(system_->Named(kListName).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (system_->lock == INVALID_HANDLE_VALUE) {
    error = GetLastError() == ERROR_SHARING_VIOLATION ? std::error_code(InstallError::Busy)
                                                      : LastError();
    return false;
  }
  // Only once the lock is held, since until then the temporaries could belong to an installer at
  // work.
  RemoveStaleTemporaries(*system_);
  return true;
}

std::string TargetFolder::ReadList() const {
  std::string text(kLongestList, '\0');
  DWORD got = 0;
  // Reading and writing move the same file position, so each starts by setting it to 0.
  SetFilePointer(system_->lock, 0, nullptr, FILE_BEGIN);
  if (!ReadFile(system_->lock, text.data(), kLongestList, &got, nullptr)) {
    // A failed read gives an empty text, as for a new list.
    got = 0;
  }
  text.resize(got);
  return text;
}

bool TargetFolder::WriteList(const std::string& text) {
  DWORD written = 0;
  // The result 0 is the new position. SetEndOfFile cuts the file off there, so nothing of a longer
  // old list remains behind the new text.
  return SetFilePointer(system_->lock, 0, nullptr, FILE_BEGIN) == 0 &&
         SetEndOfFile(system_->lock) &&
         WriteFile(system_->lock, text.data(), static_cast<DWORD>(text.size()), &written,
                   nullptr) &&
         written == text.size();
}

TargetEntry TargetFolder::Entry(const std::string& name) const {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // Any fault counts as Absent, not just a missing name.
  if (!GetFileAttributesExW(system_->Named(name).c_str(), GetFileExInfoStandard, &data)) {
    return {};
  }
  using Kind = TargetEntry::Kind;
  // Asked before the reparse point: a junction or a link to a folder has both attributes and
  // counts as a Folder, a link to a file as Other.
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return {Kind::Folder, false, {}};
  }
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return {Kind::Other, false, {}};
  }
  return {Kind::File, (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0,
          StampOf(data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime)};
}

bool TargetFolder::Commit(const Temporary& temporary, const std::string& name,
                          std::error_code& error) {
  const fs::path target = system_->Named(name);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    // MoveFileExW does not replace a read-only file, so the attribute is taken off first.
    SetFileAttributesW(target.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
  }
  if (!MoveFileExW(system_->Named(temporary.name).c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING)) {
    error = LastError();
    return false;
  }
  // The file now has its final name and must not be deleted with the temporaries.
  Forget(system_->temporaries, temporary.name);
  return true;
}

void TargetFolder::Abandon() {
  system_->RemoveTemporaries();
  if (system_->lock != INVALID_HANDLE_VALUE) {
    // The size has to be read while the handle is open, and the handle closed before the deletion,
    // because a file opened unshared cannot be deleted.
    const DWORD size = GetFileSize(system_->lock, nullptr);
    CloseHandle(system_->lock);
    system_->lock = INVALID_HANDLE_VALUE;
    // The list file goes with a folder made for it, and when it lists nothing.
    if (system_->madeTarget || size == 0) {
      DeleteFileW(system_->Named(kListName).c_str());
    }
  }
  // After the list file, which would keep its folder from being empty.
  RemoveMadeFolders(system_->madeFolders);
}

bool IsQuotaExceeded(const std::error_code&) {
  return false; // a full quota is a full disk to Windows
}

} // namespace install
