#include "install/install_list.h"

#include <sstream>

namespace install {

InstallList InstallList::Parse(const std::string& text) {
  InstallList list;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    FileStamp stamp;
    std::string name;
    if (fields >> stamp.size >> stamp.modified && fields.get() == ' ' &&
        std::getline(fields, name) && !name.empty()) {
      list.files_[name] = stamp;
    }
  }
  return list;
}

std::string InstallList::Text() const {
  std::string text;
  for (const auto& [name, stamp] : files_) {
    text += std::to_string(stamp.size) + " " + std::to_string(stamp.modified) + " " + name + "\n";
  }
  return text;
}

bool InstallList::Holds(const std::string& name, const FileStamp& stamp) const {
  const auto found = files_.find(name);
  return found != files_.end() && found->second == stamp;
}

// A name with a line break cannot be listed; the next run takes it for a
// file of others and says that it replaced it.
void InstallList::Put(const std::string& name, const FileStamp& stamp) {
  if (name.find_first_of("\r\n") == std::string::npos) {
    files_[name] = stamp;
  }
}

} // namespace install
