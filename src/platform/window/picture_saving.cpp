/*
 * Saves the machine's picture under a name made from the local time and returns the sentence for
 * the title. The picture is made once, then tried under further names while WriteNewFile reports
 * that the name is taken. Failures come back as text too, sorted by their cause.
 */
#include "platform/window/picture_saving.h"

#include "platform/picture_file.h"

#include <ctime>

namespace platform {

namespace {

// Pictures saved within the same second get a number after the time.
constexpr int kNamesASecond = 9;

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path NameOf(const std::tm& time, int count) {
  std::string name = PictureFileName(time);
  if (count > 1) {
    // The number goes before the ending, so the second try ends in "-2.png".
    name.insert(name.size() - std::string_view(".png").size(), "-" + std::to_string(count));
  }
  return name;
}

} // namespace

std::string SavePictureOf(const Machine& machine) {
  const auto folder = PicturesFolder();
  if (!folder) {
    return "Bild nicht gespeichert: kein persönlicher Ordner";
  }
  const std::string bytes = PictureFileOf(machine);
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now); // one thread: no one else uses it
  // Starts as Exists so that the loop runs; any other result ends it.
  NewFile result = NewFile::Exists;
  std::filesystem::path file;
  for (int count = 1; count <= kNamesASecond && result == NewFile::Exists; ++count) {
    file = *folder / NameOf(local, count);
    result = WriteNewFile(file, bytes);
  }
  const std::string where = Utf8Of(*folder);
  switch (result) {
  case NewFile::Written:
    return "Bild gespeichert: " + Utf8Of(file);
  case NewFile::Full:
    return "Bild nicht gespeichert: " + where + " ist voll";
  case NewFile::Denied:
    return "Bild nicht gespeichert: keine Schreibrechte in " + where;
  // Still Exists here means that all nine names were taken.
  case NewFile::Exists:
  case NewFile::Failed:
    break;
  }
  return "Bild nicht gespeichert: Fehler beim Schreiben in " + where;
}

} // namespace platform
