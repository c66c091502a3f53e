// What the root of drive A: holds, by name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace install {

// A regular file to copy (a link inside A: by the file it leads to) or,
// for anything else, why not.
struct SourceEntry {
  std::string name;           // as the system has it
  std::filesystem::path file; // empty: left out
  std::string reason;         // why it is left out
};

// The entries in the root of folder, sorted by name.
std::vector<SourceEntry> EntriesIn(const std::filesystem::path& folder, std::error_code& error);

// Whether the entries hold the distribution's program, to copy.
bool HoldsTheProgram(const std::vector<SourceEntry>& entries);

// The program of the distribution, named as on this system ("px10"), and
// what to do when it is missing, in German.
extern const std::string_view kProgramFile;
extern const std::string_view kUnpackFirst;

// Whether two file names are the same to the system.
bool SameFileName(std::string_view a, std::string_view b);

} // namespace install
