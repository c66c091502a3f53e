// The faults of the copy that are the installer's own, not the system's.
#pragma once

#include <system_error>

namespace install {

enum class InstallError {
  OutOfDrive = 1,     // a link on the way leads out of the drive's folder
  InsideSource,       // the target is drive A:'s folder or lies in it
  Busy,               // another installer holds the target
  SourceChanged,      // a file of A: changed while it was read
  Stopped,            // a signal asked the copy to stop
  InvalidName,        // the system takes no such name
  NetworkPathMissing, // a share of a drive letter that is not there
};

const std::error_category& InstallCategory();

inline std::error_code make_error_code(InstallError error) {
  return {static_cast<int>(error), InstallCategory()};
}

} // namespace install

template <> struct std::is_error_code_enum<install::InstallError> : std::true_type {};
