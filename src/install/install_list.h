// The list of the files an installer put into its target, kept in the
// target's list file, so that a later run knows them from files of others.
#pragma once

#include "install/target_folder.h"

#include <map>
#include <string>

namespace install {

class InstallList {
public:
  // One line a file: "SIZE TIME NAME"; lines of another kind are skipped.
  static InstallList Parse(const std::string& text);
  std::string Text() const;

  // Whether name was put there by an installer and is as it left it.
  bool Holds(const std::string& name, const FileStamp& stamp) const;
  void Put(const std::string& name, const FileStamp& stamp);
  const std::map<std::string, FileStamp>& Files() const { return files_; }

private:
  std::map<std::string, FileStamp> files_;
};

} // namespace install
