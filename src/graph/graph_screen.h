// The one command loop of every graph screen: the screen gives its table of
// command keys, how it waits for a key, its redraw and its restart entry.
#pragma once

#include "screen/transfer.h"

#include <functional>
#include <span>
#include <string>

// What the loop does once a command has acted.
enum class After {
  Wait,     // wait for the next key
  Redraw,   // redraw, then wait
  MainMenu, // leave for the main menu
};

struct GraphCommand {
  char key;              // compared exactly: upper case is another key
  void (*act)(char key); // nothing to do before what follows when null
  After after;
};

struct GraphScreen {
  std::function<std::string()> waitKey; // shows the prompt, returns the key
  std::function<void()> redraw;         // the panel and the curves at the current scale and grid
  Entry restart;                        // where a key that is no command leads
  std::span<const GraphCommand> commands;
};

// Waits for keys and acts on them until a command leaves or a key that is no
// command restarts the task.
Transfer RunGraphScreen(const GraphScreen& screen);

// "g" one step larger up to 135, "k" one step smaller down to 5; at either
// limit the scale stays and the screen is still redrawn.
void ZoomCommand(char key);
// Grid on if off, else off.
void ToggleGrid();

inline constexpr char kEscChar = '\x1B';

// The rows every graph screen has.
inline constexpr GraphCommand kMenuCommand{'m', nullptr, After::MainMenu};
inline constexpr GraphCommand kEscCommand{kEscChar, nullptr, After::MainMenu};
inline constexpr GraphCommand kZoomInCommand{'g', ZoomCommand, After::Redraw};
inline constexpr GraphCommand kZoomOutCommand{'k', ZoomCommand, After::Redraw};
inline constexpr GraphCommand kGridCommand{'r', [](char) { ToggleGrid(); }, After::Redraw};

// The screens with nothing but these: the intersections and the Extras.
inline constexpr GraphCommand kViewCommands[] = {kMenuCommand, kEscCommand, kZoomInCommand,
                                                 kZoomOutCommand, kGridCommand};

// ContinuePrompt at row 28, column 50, where the quadratic and intersection screens wait.
std::string WaitAtContinuePrompt();
