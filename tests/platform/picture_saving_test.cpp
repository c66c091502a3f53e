// Where the picture key saves on Linux, and how: the desktop's pictures
// folder as XDG names it, else ~/Bilder or ~/Pictures, else the home folder;
// always a new file, never one that was there, and the title's sentence.
#include "platform/window/picture_saving.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// No test here should wait for a key; one that does is ended by the exception.
class NoInput : public platform::Backend {
public:
  void AwaitInput(platform::Machine&) override { throw platform::ProgramExit{0}; }
  void Beep(platform::Machine&) override {}
};

// An environment variable set (or unset) for the test's length.
class Variable {
public:
  Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* before = std::getenv(name)) {
      // The old value is copied into a string, because the pointer from getenv may no longer hold
      // once setenv changes the variable.
      before_ = before;
    }
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  // Restores the earlier value, or removes the variable if there was none. Several objects for one
  // name must end in reverse order of creation, as locals do.
  ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }
  // A copy would restore the variable a second time, possibly after a later change.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

private:
  // The pointer is kept, not the characters, so the name must outlive the object. String literals
  // do.
  const char* name_;
  std::optional<std::string> before_;
};

class PicturesFolder : public testing::Test {
protected:
  // The process number keeps test processes that run side by side out of each other's folders.
  fs::path home_ = fs::temp_directory_path() / ("px10-home-" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(home_ / ".config"); }
  void TearDown() override { fs::remove_all(home_); }
  void UserDirs(const std::string& line) {
    // Opening the stream this way empties the file, so a second call replaces the earlier setting.
    std::ofstream(home_ / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                        << line << "\n";
  }
  std::optional<fs::path> Found() {
    // HOME leads the search to the test's own folder. With both XDG variables unset, the answer
    // must come from the user-dirs file below it or from the fallbacks, not from the real desktop.
    const Variable home("HOME", home_.string());
    const Variable config("XDG_CONFIG_HOME", std::nullopt);
    const Variable pictures("XDG_PICTURES_DIR", std::nullopt);
    return platform::PicturesFolder();
  }
};

TEST_F(PicturesFolder, IsTheHomeFolderWhereThereIsNoOther) {
  EXPECT_EQ(Found(), home_);
}

TEST_F(PicturesFolder, IsBilderBeforePictures) {
  fs::create_directory(home_ / "Pictures");
  // Pictures is found while it stands alone; once Bilder exists too, Bilder wins.
  EXPECT_EQ(Found(), home_ / "Pictures");
  fs::create_directory(home_ / "Bilder");
  EXPECT_EQ(Found(), home_ / "Bilder");
}

TEST_F(PicturesFolder, IsTheOneXdgNamesWhereItIsThere) {
  fs::create_directory(home_ / "Bilder");
  UserDirs("XDG_PICTURES_DIR=\"$HOME/Fotos/Schule\"");
  EXPECT_EQ(Found(), home_ / "Bilder") << "named, but not there";
  fs::create_directories(home_ / "Fotos" / "Schule");
  EXPECT_EQ(Found(), home_ / "Fotos" / "Schule");
  UserDirs("XDG_PICTURES_DIR=\"" + (home_ / "Fotos").string() + "\"");
  EXPECT_EQ(Found(), home_ / "Fotos") << "an absolute path";
  const Variable home("HOME", home_.string());
  // The user-dirs file still names Fotos, so the answer Schule can come from the variable alone.
  // It also shows that $HOME is expanded in the variable's value.
  const Variable pictures("XDG_PICTURES_DIR", "$HOME/Fotos/Schule");
  EXPECT_EQ(platform::PicturesFolder(), home_ / "Fotos" / "Schule") << "the variable first";
}

TEST_F(PicturesFolder, TakesOnlyANewFile) {
  const fs::path file = home_ / "px10.png";
  EXPECT_EQ(platform::WriteNewFile(file, "PNG"), platform::NewFile::Written);
  EXPECT_EQ(platform::WriteNewFile(file, "other"), platform::NewFile::Exists);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "PNG") << "left as it was";
  // The link points to a file that does not exist. Opening it the ordinary way would create that
  // target, so the name itself must count as taken.
  fs::create_symlink(home_ / "elsewhere.png", home_ / "link.png");
  EXPECT_EQ(platform::WriteNewFile(home_ / "link.png", "PNG"), platform::NewFile::Exists);
  EXPECT_FALSE(fs::exists(home_ / "elsewhere.png")) << "a link is not followed";
  // A missing folder has to be told apart from a taken name: another file name would not help
  // here.
  EXPECT_EQ(platform::WriteNewFile(home_ / "gone" / "px10.png", "PNG"), platform::NewFile::Failed);
}

TEST_F(PicturesFolder, SavingTwiceInASecondGivesTwoFilesAndSaysWhere) {
  fs::create_directory(home_ / "Bilder");
  NoInput backend;
  platform::Machine machine(backend);
  const Variable home("HOME", home_.string());
  const Variable config("XDG_CONFIG_HOME", std::nullopt);
  const Variable pictures("XDG_PICTURES_DIR", std::nullopt);
  // The suffix is optional, so the test holds even when the clock moves on to the next second
  // between the two calls. The names then differ by time instead of by -2.
  const std::regex saved("Bild gespeichert: " + (home_ / "Bilder").string() +
                         "/px10-\\d{4}-\\d\\d-\\d\\d-\\d{6}(-2)?\\.png");
  const std::string first = platform::SavePictureOf(machine);
  const std::string second = platform::SavePictureOf(machine);
  EXPECT_TRUE(std::regex_match(first, saved)) << first;
  EXPECT_TRUE(std::regex_match(second, saved)) << second;
  EXPECT_NE(first, second);
  // Counting the folder's entries also shows that no other file was left beside the two pictures.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "Bilder"), {}), 2);

  // This object is declared after the other HOME variable and so ends first, handing back the
  // test's folder before that one restores the real value. The failure arrives as a sentence, not
  // as an exception.
  const Variable gone("HOME", (home_ / "gone").string());
  EXPECT_EQ(platform::SavePictureOf(machine),
            "Bild nicht gespeichert: Fehler beim Schreiben in " + (home_ / "gone").string());
}

} // namespace
