// Runs a built program headless on a play script and reads its snapshots.
#pragma once

#include "platform/picture.h"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct Snapshot {
  std::string mode;
  int beeps = -1;
  std::vector<std::u32string> text;    // the screen rows
  std::vector<std::string> attributes; // text mode: two hex digits a cell

  // count characters of row from col (both from 1), as UTF-8.
  std::string TextAt(int row, int col, int count) const;
  std::string Row(int row) const { return TextAt(row, 1, 80); }
  int AttrAt(int row, int col) const;
};

struct PlayResult {
  int status = -1;
  std::string output; // standard output
  std::string errors; // standard error
  std::map<std::string, Snapshot> snaps;
  std::map<std::string, platform::Picture> pictures; // read with Pictures::Read
  const Snapshot& Snap(const std::string& name) const;
  const platform::Picture& PictureOf(const std::string& name) const;
};

enum class Pictures { Skip, Read };

// program is "px10" or "install"; extraArgs go after --play SCRIPT --out DIR.
PlayResult Play(const std::string& program, const std::string& script,
                const std::string& extraArgs = "", Pictures pictures = Pictures::Skip);

// A program run by its path, with shell words before it (environment settings,
// a wrapper), in a folder of its own choice (empty: the current one).
struct PlayCommand {
  std::string path;
  std::string extraArgs;
  std::string prefix;
  std::string folder;
};
PlayResult Play(const PlayCommand& command, const std::string& script,
                Pictures pictures = Pictures::Skip);

// text in single quotes for the shell.
std::string ShellQuoted(const std::string& text);

// The path of a built program.
std::string ProgramPath(const std::string& program);

} // namespace testing_support
