// What showing a menu empties, each part registered by its owner, so that a
// new task adds its form without touching a shared list.
#pragma once

#include <functional>

// Lives as long as the program, as a namespace-scope object of the owner's
// file: const MenuReset kReset{[] { ... }};
class MenuReset {
public:
  explicit MenuReset(std::function<void()> reset);
};

// Runs every registered reset (ResetInputs does, whenever a menu is shown).
void RunMenuResets();
