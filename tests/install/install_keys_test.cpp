// The installer hands its keys to the backend while it waits, as the
// program's screens do: the path dialog's, then the summary's buttons.
#include "install/run_install.h"
#include "support/keys_at_end.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ExitWhetherKeysAre;
using testing_support::ScriptedMachine;

void Install(platform::Machine& pc) {
  RunInstall(pc, {});
}

TEST(InstallerKeys, AreThePathDialogsAtFirst) {
  EXPECT_EXIT(
      ExitWhetherKeysAre([](ScriptedMachine&) {}, Install,
                         {{"←", "→", "◄─", "Entf", "Pos1", "Ende", "Esc"}, "im Feld nach links"}),
      testing::ExitedWithCode(0), "");
}

TEST(InstallerKeys, AreTheSummarysButtonsAfterThePath) {
  EXPECT_EXIT(ExitWhetherKeysAre([](ScriptedMachine& pc) { pc.Key(platform::key::kEsc); }, Install,
                                 {{"i", "a"}, "Installieren"}),
              testing::ExitedWithCode(0), "");
}

} // namespace
