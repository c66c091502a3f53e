// The small screen routines every task uses.
#pragma once

#include "platform/graphics_screen.h"
#include "platform/machine.h"
#include "screen/window.h"

#include <string>
#include <string_view>

inline constexpr platform::ScreenMode kTextMode = platform::ScreenMode::Text;
inline constexpr platform::ScreenMode kGraphicsMode = platform::ScreenMode::Graphics;

// Either mode; clears in the background colour.
void SetScreen(platform::Machine& pc, platform::ScreenMode mode, int foreground, int background);
// White outline from (x, y) to (x+w, y+h) with a dark grey shadow below and right.
void DrawShadowFrame(platform::Machine& pc, int x, int y, int width, int height);
// The title centred in text row 2 of the graphics screen, framed.
void ShowTitle(platform::Machine& pc, std::string_view title);
// Framed ">Weiter nach Tastendruck<" at the cell, then WaitKey.
std::string ContinuePrompt(platform::Machine& pc, int row, int col);
// Waits for a key and returns it as KeyText gives it.
std::string WaitKey(platform::Machine& pc);
// A key as lastKey holds it: one character, or a zero character and the scan code.
std::string KeyText(platform::KeyCode key);
// Runs the kit's open dialog until Esc or PgDn, then closes it.
void RunInputDialog(kit::Kit& kit);
