// The graph view the graph screens draw into and their commands act on, the
// function on screen and the store; the session holds it for the whole run.
#pragma once

#include "graph/parabola.h"

#include <optional>

inline constexpr int kStartScale = 20;

struct GraphView {
  int originX = 0; // pixel of the origin
  int originY = 0;
  int colourScheme = 1;    // 1..4, see ColourSchemeOf
  int scale = kStartScale; // pixels per unit; back to 20 whenever a menu is shown
  bool gridFlag = false;   // grid dots on; off at start, never reset
};

struct GraphState {
  GraphView view;
  Parabola cur;                   // the function of the quadratic task on screen
  std::optional<Parabola> stored; // the store of the commands "s", "c" and "z"
  bool storedShown = false;       // "z" drew it into the picture on show
};
