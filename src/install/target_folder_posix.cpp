/*
 * Works on the target through one folder descriptor held open: locks and keeps the list file,
 * inspects names, renames temporaries into place and undoes a failed run. Lock has to succeed
 * before ReadList and WriteList, which use the descriptor it stores. The temporaries in system_
 * are the files not yet committed; Commit takes a name off that list, and Abandon and the
 * destructor delete what is still on it.
 */
#include "install/german_reason.h"
#include "install/install_error.h"
#include "install/posix_folder.h"
#include "install/temporary_name.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

namespace install {

namespace {

// 1 MiB, the most ReadList takes in.
constexpr std::size_t kLongestList = 1 << 20;
constexpr int kMostTries = 10;

// Nanoseconds since the epoch: 2 s and 5 ns become 2000000005. The cast comes first so that the
// product is computed in 64 bits.
std::int64_t ModifiedOf(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// Files of an earlier installer of ours that was killed while it copied.
void RemoveStaleTemporaries(int folder) {
  // closedir closes the descriptor it was given, so the stream gets a duplicate and the folder
  // stays open.
  DIR* entries = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (entries == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    struct stat info {};
    // Only plain files of this user that bear a temporary's name are removed.
    if (IsTemporaryName(entry->d_name) &&
        ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
  ::closedir(entries);
}

} // namespace

FileStamp StampOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_size), ModifiedOf(info)};
}

void RemoveMadeFolders(const std::vector<MadeFolder>& madeFolders) {
  for (auto made = madeFolders.rbegin(); made != madeFolders.rend(); ++made) {
    struct stat now {};
    // A name that now leads to another folder is left alone. AT_REMOVEDIR fails on a folder that
    // is not empty, which keeps folders with other contents.
    if (::fstatat(made->parent->get(), made->name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(now, made->made)) {
      ::unlinkat(made->parent->get(), made->name.c_str(), AT_REMOVEDIR);
    }
  }
}

void TargetFolder::System::RemoveTemporary(const std::string& name) {
  ::unlinkat(folder->get(), name.c_str(), 0);
  Forget(temporaries, name);
}

void TargetFolder::System::RemoveTemporaries() {
  while (!temporaries.empty()) {
    RemoveTemporary(temporaries.back());
  }
}

TargetFolder::TargetFolder(std::unique_ptr<System> system) : system_(std::move(system)) {}

TargetFolder::~TargetFolder() {
  system_->RemoveTemporaries();
}

// The list file is replaced when it is no plain file of its own (a link, a
// FIFO, a second name of another file): it is written into.
bool TargetFolder::Lock(std::error_code& error) {
  const int folder = system_->folder->get();
  for (int tries = 0; tries < kMostTries; ++tries) {
    Descriptor list(
        ::openat(folder, kListName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    struct stat info {};
    // ELOOP means a link stands at the name, which is replaced below; other faults end the
    // attempt.
    if (list.get() < 0 && errno != ELOOP) {
      error = LastError();
      return false;
    }
    // A second hard link would let WriteList overwrite another file's contents, so such a file is
    // unlinked here and made anew on the next try.
    if (list.get() < 0 || ::fstat(list.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_nlink != 1) {
      if (::unlinkat(folder, kListName, 0) != 0 && errno != ENOENT) {
        error = LastError();
        return false;
      }
      continue;
    }
    if (::flock(list.get(), LOCK_EX | LOCK_NB) != 0) {
      error = errno == EWOULDBLOCK ? std::error_code(InstallError::Busy) : LastError();
      return false;
    }
    // A run that failed may have removed the file before this one held it.
    struct stat named {};
    // The lock belongs to the file, not to its name. If the name is gone or leads to another file,
    // this lock would keep nobody out, so the next try starts over.
    if (::fstatat(folder, kListName, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(named, info)) {
      continue;
    }
    // The duplicate shares the lock, which therefore survives when list closes at the end of this
    // block.
    system_->lock.Reset(::fcntl(list.get(), F_DUPFD_CLOEXEC, 0));
    // Only under the lock, since the temporaries of a running installer look the same.
    RemoveStaleTemporaries(folder);
    return true;
  }
  error = std::make_error_code(std::errc::resource_unavailable_try_again);
  return false;
}

// Gives an empty text when reading fails, and cuts off what lies beyond kLongestList.
std::string TargetFolder::ReadList() const {
  std::string text(kLongestList, '\0');
  const ssize_t length = ::pread(system_->lock.get(), text.data(), text.size(), 0);
  text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return text;
}

bool TargetFolder::WriteList(const std::string& text) {
  const int list = system_->lock.get();
  // Emptied first, so that a shorter text leaves no tail of the old one.
  return ::ftruncate(list, 0) == 0 &&
         ::pwrite(list, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

TargetEntry TargetFolder::Entry(const std::string& name) const {
  struct stat info {};
  // Any fault, not just a missing name, is reported as Absent.
  if (::fstatat(system_->folder->get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return {};
  }
  using Kind = TargetEntry::Kind;
  if (S_ISDIR(info.st_mode)) {
    return {Kind::Folder, false, {}};
  }
  if (!S_ISREG(info.st_mode)) {
    return {Kind::Other, false, {}};
  }
  return {Kind::File, (info.st_mode & S_IWUSR) == 0, StampOf(info)};
}

bool TargetFolder::Commit(const Temporary& temporary, const std::string& name,
                          std::error_code& error) {
  const int folder = system_->folder->get();
  if (::renameat(folder, temporary.name.c_str(), folder, name.c_str()) != 0) {
    error = LastError();
    return false;
  }
  // From here on the file is no temporary, so a later Abandon leaves it in place.
  Forget(system_->temporaries, temporary.name);
  return true;
}

void TargetFolder::Abandon() {
  system_->RemoveTemporaries();
  // The list file goes with a folder made for it, and when it lists nothing.
  struct stat list {};
  struct stat named {};
  // Without a lock fstat fails and the list file stays. SameFile makes sure that the name still
  // leads to the file this run holds.
  if (::fstat(system_->lock.get(), &list) == 0 && (system_->madeTarget || list.st_size == 0) &&
      ::fstatat(system_->folder->get(), kListName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameFile(list, named)) {
    ::unlinkat(system_->folder->get(), kListName, 0);
  }
  system_->lock.Reset(-1);
  // Comes last, since the folders must be empty to go.
  RemoveMadeFolders(system_->madeFolders);
}

// LastError puts errno into the generic category, so its errors compare equal here.
bool IsQuotaExceeded(const std::error_code& error) {
  return error == std::error_code(EDQUOT, std::generic_category());
}

} // namespace install
