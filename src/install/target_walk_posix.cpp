// The way to the target, one folder at a time from the drive's folder.
#include "install/install_error.h"
#include "install/posix_folder.h"

#include <climits>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <variant>

namespace install {

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinks = 40;  // as the system's own lookup allows
constexpr int kMostTries = 100; // for a name that keeps changing under the walk
// The most folders WithinSource climbs.
constexpr int kDeepest = 4096;

// Splits at slashes and drops empty names and ".", but keeps ".." for Walk to handle: "../a//./b"
// gives "..", "a" and "b". An empty path gives no names.
std::deque<std::string> NamesOf(std::string_view path) {
  std::deque<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    // Without a further slash find returns npos, and the minimum makes the rest of the path the
    // last name.
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start && path.substr(start, end - start) != ".") {
      names.emplace_back(path.substr(start, end - start));
    }
    start = end + 1;
  }
  return names;
}

// What an absolute link target has below root, reached by one of root's
// paths (as given, links resolved); nullopt when it lies elsewhere.
std::optional<std::string> BelowRoot(const std::string& target,
                                     const std::vector<std::string>& rootPaths) {
  for (const std::string& root : rootPaths) {
    // On its own, because adding a slash to "/" would give "//", which ordinary paths do not start
    // with.
    if (root == "/") {
      return target.substr(1);
    }
    if (target == root) {
      return "";
    }
    // The slash keeps /mnt/ab from counting as below /mnt/a, whereas /mnt/a/x gives "x". The rest
    // can still hold "..", which Walk checks against the root.
    if (target.starts_with(root + "/")) {
      return target.substr(root.size() + 1);
    }
  }
  return std::nullopt;
}

std::vector<std::string> RootPaths(const fs::path& root) {
  std::vector<std::string> paths;
  std::error_code error;
  // A link may spell the root either way, so both forms are kept. A form that could not be found
  // is empty and is skipped below.
  for (fs::path path : {fs::absolute(root, error).lexically_normal(), fs::canonical(root, error)}) {
    std::string text = path.string();
    // BelowRoot adds the slash itself; only "/" keeps its own.
    while (text.size() > 1 && text.back() == '/') {
      text.pop_back();
    }
    if (!text.empty()) {
      paths.push_back(text);
    }
  }
  return paths;
}

// Whether folder is source or lies in it, by the folders above it.
bool WithinSource(int folder, const struct stat& source) {
  // A duplicate, because current closes what it holds while the caller still needs its folder.
  Descriptor current(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  for (int depth = 0; depth < kDeepest && current.get() >= 0; ++depth) {
    struct stat info {};
    if (::fstat(current.get(), &info) != 0) {
      return false;
    }
    if (SameFile(info, source)) {
      return true;
    }
    Descriptor parent(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat above {};
    // The topmost folder is its own "..", which ends the climb.
    if (parent.get() < 0 || ::fstat(parent.get(), &above) != 0 || SameFile(above, info)) {
      return false;
    }
    // parent closes at the end of this round, so current takes a duplicate.
    current.Reset(::fcntl(parent.get(), F_DUPFD_CLOEXEC, 0));
  }
  return false;
}

// What Enter can find besides a folder: the text of a link, not yet followed. Walk tells the
// results apart by the variant's type.
struct Link {
  std::string target;
};
using Step = std::variant<SharedDescriptor, Link, std::error_code>;

// Opens name in parent as a folder, making it if it is missing, or reads
// the link that stands there; never follows anything.
Step Enter(const SharedDescriptor& parent, const std::string& name,
           std::vector<MadeFolder>& madeFolders) {
  // Stays set over the tries: a missing name is made in one round and opened in the next, and only
  // then recorded.
  bool made = false;
  for (int tries = 0; tries < kMostTries; ++tries) {
    const int fd =
        ::openat(parent->get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      auto folder = std::make_shared<const Descriptor>(fd);
      struct stat info {};
      if (made && ::fstat(fd, &info) == 0) {
        // Keeps the parent open through its shared descriptor, and the folder's identity, so that
        // RemoveMadeFolders can later find it and recognise it.
        madeFolders.push_back({parent, name, info});
      }
      return folder;
    }
    if (errno == ENOENT) {
      if (::mkdirat(parent->get(), name.c_str(), 0777) == 0) {
        made = true;
      } else if (errno != EEXIST) {
        return LastError();
      }
      continue;
    }
    // With these flags a link or a file gives ENOTDIR or ELOOP; anything else is a real fault.
    if (errno != ENOTDIR && errno != ELOOP) {
      return LastError();
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(parent->get(), name.c_str(), target.data(), target.size());
    if (length >= 0) {
      target.resize(static_cast<std::size_t>(length));
      return Link{target};
    }
    struct stat info {};
    // EINVAL says that the name is no link. If it is a folder by now, it changed since the open,
    // and the next round tries again.
    if (errno == EINVAL &&
        ::fstatat(parent->get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(info.st_mode)) {
      return std::make_error_code(std::errc::not_a_directory); // a file in the way
    }
    if (errno != EINVAL && errno != ENOENT) {
      return LastError();
    }
  }
  return std::make_error_code(std::errc::resource_unavailable_try_again);
}

// Follows names from root into the target; the folder reached goes to system.
std::error_code Walk(const fs::path& root, const std::vector<std::string>& names,
                     const fs::path& source, TargetFolder::System& system) {
  struct stat sourceInfo {};
  if (::stat(source.c_str(), &sourceInfo) != 0) {
    return LastError();
  }
  const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (rootFd < 0) {
    return LastError();
  }
  // The open folders from the root down to the current one. A ".." drops the last, so the walk
  // never asks the system for a parent and cannot climb above the root.
  std::vector<SharedDescriptor> way = {std::make_shared<const Descriptor>(rootFd)};
  // Only the root needs the climb through its parents. Further down, comparing each folder entered
  // with the source is enough, and it happens before anything is made inside it.
  if (WithinSource(rootFd, sourceInfo)) {
    return InstallError::InsideSource;
  }
  const std::vector<std::string> rootPaths = RootPaths(root);
  std::deque<std::string> pending(names.begin(), names.end());
  int links = 0;
  while (!pending.empty()) {
    const std::string name = pending.front();
    pending.pop_front();
    if (name == "..") {
      if (way.size() == 1) {
        return InstallError::OutOfDrive;
      }
      way.pop_back();
      continue;
    }
    const Step step = Enter(way.back(), name, system.madeFolders);
    if (const auto* fault = std::get_if<std::error_code>(&step)) {
      return *fault;
    }
    if (const auto* folder = std::get_if<SharedDescriptor>(&step)) {
      struct stat info {};
      if (::fstat((*folder)->get(), &info) != 0) {
        return LastError();
      }
      if (SameFile(info, sourceInfo)) {
        return InstallError::InsideSource;
      }
      way.push_back(*folder);
      continue;
    }
    // Ends links that lead in a circle; the 41st link is a fault.
    if (++links > kMostLinks) {
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
    std::string below = std::get<Link>(step).target;
    if (below.starts_with("/")) {
      const auto inside = BelowRoot(below, rootPaths);
      if (!inside) {
        return InstallError::OutOfDrive;
      }
      // An absolute target starts again at the root. A relative one goes on from way.back(), the
      // folder that holds the link.
      way.resize(1);
      below = *inside;
    }
    const std::deque<std::string> more = NamesOf(below);
    // The link's names go before those still waiting: with "a", "b" pending and a linking to
    // "c/d", the walk goes on with "c", "d", "b".
    pending.insert(pending.begin(), more.begin(), more.end());
  }
  struct stat target {};
  if (::fstat(way.back()->get(), &target) != 0) {
    return LastError();
  }
  // The target need not be the folder made last, since a ".." can lead back: after making a and b
  // in it, "a/b/.." ends in a. So each one is compared.
  for (const MadeFolder& made : system.madeFolders) {
    system.madeTarget = system.madeTarget || SameFile(made.made, target);
  }
  system.folder = way.back();
  return {};
}

} // namespace

// After a fault the folders already made are removed again, error is set and the result is null;
// on success error is cleared.
std::unique_ptr<TargetFolder> TargetFolder::Open(const fs::path& root,
                                                 const std::vector<std::string>& names,
                                                 const fs::path& source, std::error_code& error) {
  auto system = std::make_unique<System>();
  error = Walk(root, names, source, *system);
  if (error) {
    RemoveMadeFolders(system->madeFolders);
    return nullptr;
  }
  return std::unique_ptr<TargetFolder>(new TargetFolder(std::move(system)));
}

} // namespace install
