// The one command loop of every graph screen: the screen gives its table of
// command keys, how it waits for a key, its redraw and its restart entry.
#pragma once

#include "graph/graph_commands.h"
#include "platform/codepage.h"
#include "platform/command_key.h"
#include "program/session.h"
#include "program/transfer.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the loop does once a command has acted.
enum class After {
  Wait,     // wait for the next key
  Redraw,   // redraw, then wait
  MainMenu, // leave for the main menu
};

// One row says all there is of a command: its key, the caption of its
// on-screen key, its line of the key help and what it does.
struct GraphCommand {
  char key;               // compared exactly: upper case is another key
  std::string_view label; // the on-screen key's caption
  // The key help's text after ">key<..."; a '\n' starts a line that continues
  // it. Empty: the command is not listed.
  std::string_view help;
  std::string_view brief;            // a few words for the page's compact legend
  void (*act)(Session& s, char key); // nothing to do before what follows when null
  After after;
  bool printsSheet = false; // the page offers the sheet for download while it is shown
};

struct GraphScreen {
  std::function<std::string(platform::Machine&)> waitKey; // shows the prompt, returns the key
  std::function<void()> redraw; // the panel and the curves at the current scale and grid
  Entry restart;                // where a key that is no command leads
  std::span<const GraphCommand> commands;
  // What the picture shows now (graph_description.h), for the machine to ask while it waits.
  std::function<std::vector<std::string>()> describe = nullptr;
};

// Waits for keys and acts on them until a command leaves or a key that is no
// command restarts the task. While it runs, the machine's command keys are
// the screen's rows and the key that restarts, and its picture description
// the screen's.
Transfer RunGraphScreen(Session& s, const GraphScreen& screen);
// The rows as the machine hands them to its backend.
std::vector<platform::CommandKey> CommandKeysOf(std::span<const GraphCommand> commands);

inline constexpr char kEscChar = platform::CharCode(platform::key::kEsc);

// What "g", "k" and "r" do on the session's view.
void ZoomAct(Session& s, char key);
void GridAct(Session& s, char key);

// The rows every graph screen has; at a zoom limit the scale stays and the
// screen is still redrawn.
inline constexpr GraphCommand kMenuCommand{
    'm', "m", "zurück zum Hauptmenü"_cp, "Hauptmenü"_cp, nullptr, After::MainMenu};
inline constexpr GraphCommand kEscCommand{kEscChar,       "Esc",   "",
                                          "Hauptmenü"_cp, nullptr, After::MainMenu};
inline constexpr GraphCommand kZoomInCommand{
    'g',     "g",          "Vergrößern des Abstandes im Koordinatensystem"_cp, "vergrößern"_cp,
    ZoomAct, After::Redraw};
inline constexpr GraphCommand kZoomOutCommand{
    'k',           "k",     "Verkleinern des Abstandes im Koordinatensystem"_cp,
    "verkleinern", ZoomAct, After::Redraw};
inline constexpr GraphCommand kGridCommand{
    'r',
    "r",
    "Raster über Koordinatensystem legen,bzw.wieder\nwegnehmen"_cp,
    "Raster an/aus",
    GridAct,
    After::Redraw};

// The screens with nothing but these: the intersections and the Extras.
inline constexpr GraphCommand kViewCommands[] = {kMenuCommand, kEscCommand, kZoomInCommand,
                                                 kZoomOutCommand, kGridCommand};

// ContinuePrompt at row 28, column 50, where the quadratic and intersection screens wait.
std::string WaitAtContinuePrompt(platform::Machine& pc);
