// Files replaced in a target: named in the report unless an earlier install
// put them there and they are as it left them.
#include "install/hostile_folders.h"
#include "support/case_name.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using install_testing::Hostile;
using install_testing::ReadBytes;
using install_testing::WriteBytes;

struct ReplacedCase {
  const char* what;
  std::function<void(const fs::path& file, const fs::path& victim)> prepare;
  std::function<void(const fs::path& file)> change; // after an install before
  std::string line;                                 // after "A:\a.txt"; empty: none
};

void PrintTo(const ReplacedCase& c, std::ostream* os) {
  *os << c.what;
}

class Replaced : public Hostile, public testing::WithParamInterface<ReplacedCase> {};

// A school installs over its old copy, read-only files too; a file the
// installer did not put there (or that was changed since) is replaced all
// the same, and the report says so.
TEST_P(Replaced, FilesAreNamedUnlessAnInstallerPutThemThere) {
  const fs::path file = Target() / "a.txt";
  if (GetParam().prepare) {
    GetParam().prepare(file, Victim());
  } else {
    ASSERT_EQ(Run().status, 0);
    GetParam().change(file);
  }
  const auto run = Run();
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  EXPECT_EQ(ReadBytes(file), "neu");
  const std::string next = GetParam().line.empty() ? "A:\\px10\n" : GetParam().line + "\n";
  EXPECT_NE(run.output.find("A:\\a.txt\n" + next), std::string::npos) << run.output;
  ExpectVictimUntouched();
}

void WriteOld(const fs::path& file, const fs::path&) {
  WriteBytes(file, "alt");
}

const std::string kForeign =
    "  Die Datei x:\\ziel\\a.txt war nicht von Parabolix und wurde ersetzt.";

INSTANTIATE_TEST_SUITE_P(
    All, Replaced,
    testing::Values(
        ReplacedCase{"an installed file", nullptr, [](const fs::path&) {}, ""},
        ReplacedCase{"an installed file made read-only", nullptr,
                     [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); },
                     "  Die schreibgeschützte Datei x:\\ziel\\a.txt wurde ersetzt."},
        ReplacedCase{"an installed file changed since", nullptr,
                     [](const fs::path& file) { WriteBytes(file, "geändert"); }, kForeign},
        ReplacedCase{"a file of another", WriteOld, nullptr, kForeign},
        ReplacedCase{"a read-only file of another",
                     [](const fs::path& file, const fs::path& victim) {
                       WriteOld(file, victim);
                       fs::permissions(file, fs::perms::owner_read);
                     },
                     nullptr,
                     "  Die schreibgeschützte Datei x:\\ziel\\a.txt war nicht von Parabolix und "
                     "wurde ersetzt."},
        ReplacedCase{
            "a link of another",
            [](const fs::path& file, const fs::path& victim) { fs::create_symlink(victim, file); },
            nullptr, kForeign}),
    testing_support::ByWhat());

} // namespace
