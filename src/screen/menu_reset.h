// What showing a menu empties, each part registered by its owner, so that a
// new task adds its form without touching a shared list.
#pragma once

// A namespace-scope constant in the owner's file: MenuReset kReset{[] { ... }};
class MenuReset {
public:
  explicit MenuReset(void (*reset)());
};

// Runs every registered reset (ResetInputs does, whenever a menu is shown).
void RunMenuResets();
