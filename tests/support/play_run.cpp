/*
 * Runs a built program in a child process and turns the files it leaves into data a test can
 * compare. Play writes the script into a temporary folder, waits for one shell command, then reads
 * the exit status, both output streams, the snapshots and, on request, the pictures before it
 * deletes the folder. Snap and PictureOf look these up by file name without extension. Screen text
 * is decoded to one element per code point, so that a column can serve as an index.
 */
#include "support/play_run.h"

#include "platform/codepage.h"
#include "platform/headless/png_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's data bits, and each further byte adds six. For ← (E2 86 90)
    // extra is 2 and cp goes from 0x2 over 0x86 to 0x2190.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int n = 1; n <= extra; ++n) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + n]) & 0x3F);
    }
    out += cp;
    i += 1 + extra;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (const char32_t cp : text) {
    platform::AppendUtf8(out, cp);
  }
  return out;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Snapshot ParseSnapshot(const std::string& text) {
  Snapshot snap;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  snap.mode = line;
  std::getline(in, line);
  snap.beeps = std::stoi(line.substr(6));
  std::getline(in, line); // --- text
  const int rows = snap.mode == "mode 0" ? 25 : 30;
  // The row count is tested first, so no line is read after the last row; otherwise the marker
  // before the attributes would be swallowed.
  for (int r = 0; r < rows && std::getline(in, line); ++r) {
    snap.text.push_back(DecodeUtf8(line));
  }
  if (std::getline(in, line) && line == "--- attributes") {
    while (std::getline(in, line)) {
      snap.attributes.push_back(line);
    }
  }
  return snap;
}

} // namespace

// substr cuts a count that runs past the end of the row, so Row can ask for 80 in a shorter one; a
// row that is not there makes at throw.
std::string Snapshot::TextAt(int row, int col, int count) const {
  return EncodeUtf8(
      text.at(static_cast<std::size_t>(row - 1))
          .substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(count)));
}

int Snapshot::AttrAt(int row, int col) const {
  const std::string& line = attributes.at(static_cast<std::size_t>(row - 1));
  return std::stoi(line.substr(static_cast<std::size_t>(2 * (col - 1)), 2), nullptr, 16);
}

const Snapshot& PlayResult::Snap(const std::string& name) const {
  const auto found = snaps.find(name);
  if (found == snaps.end()) {
    throw std::runtime_error("no snapshot " + name);
  }
  return found->second;
}

const platform::Picture& PlayResult::PictureOf(const std::string& name) const {
  const auto found = pictures.find(name);
  if (found == pictures.end()) {
    throw std::runtime_error("no picture " + name);
  }
  return found->second;
}

std::string ProgramPath(const std::string& program) {
  const char* build = std::getenv("PX10_BUILD_DIR");
  const std::string dir = build ? build : ".";
  return dir + (program == "install" ? "/src/install/px10_install" : "/src/shell/px10");
}

PlayResult Play(const std::string& program, const std::string& script, const std::string& extraArgs,
                Pictures pictures) {
  return Play(PlayCommand{ProgramPath(program), extraArgs, "", ""}, script, pictures);
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    // A quote cannot be escaped inside single quotes, so the string is closed, an escaped quote
    // added and the string opened again: it's becomes 'it'\''s'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

PlayResult Play(const PlayCommand& run, const std::string& script, Pictures pictures) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("px10-play-" + std::to_string(::getpid()) +
                                                    "-" + std::to_string(std::rand()));
  fs::create_directories(dir);
  // The unnamed stream closes at the end of this statement, so the script is written out before
  // the command starts.
  std::ofstream(dir / "script.txt") << script;
  // prefix and extraArgs go in unquoted because they may hold several shell words. After the cd, a
  // relative run.path is looked up from run.folder.
  const std::string command = (run.folder.empty() ? "" : "cd " + ShellQuoted(run.folder) + " && ") +
                              run.prefix + " " + ShellQuoted(run.path) + " --play " +
                              ShellQuoted((dir / "script.txt").string()) + " --out " +
                              ShellQuoted(dir.string()) + " " + run.extraArgs + " >" +
                              ShellQuoted((dir / "output.log").string()) + " 2>" +
                              ShellQuoted((dir / "errors.txt").string());
  const int raw = std::system(command.c_str());
  PlayResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.output = ReadFile(dir / "output.log");
  result.errors = ReadFile(dir / "errors.txt");
  for (const auto& entry : fs::directory_iterator(dir)) {
    // script.txt and errors.txt lie among the snapshots with the same extension, so a snapshot
    // cannot use those two names; output.log is passed over by its extension.
    if (entry.path().extension() == ".txt" && entry.path().stem() != "script" &&
        entry.path().stem() != "errors") {
      result.snaps[entry.path().stem().string()] = ParseSnapshot(ReadFile(entry.path()));
    }
    if (pictures == Pictures::Read && entry.path().extension() == ".png") {
      if (auto picture = platform::ReadPng(entry.path().string())) {
        result.pictures[entry.path().stem().string()] = std::move(*picture);
      }
    }
  }
  fs::remove_all(dir);
  return result;
}

} // namespace testing_support
