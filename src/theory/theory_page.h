// The one layout all theory pages share, and what tells one page from another.
#pragma once

#include "program/session.h"
#include "program/transfer.h"
#include "screen/colours.h"

#include <array>
#include <span>
#include <string_view>
#include <variant>

// Pixels right of and below the graph origin.
struct OriginOffset {
  int right;
  int down;
};

// A line of the worked example at column 3.
struct ExampleText {
  int row;
  Colour colour;
  std::string_view text;
};

// A dotted guide line from one offset to another, a dot every step pixels;
// each dot sounds a beep as it appears.
struct GuideDots {
  OriginOffset from;
  OriginOffset to;
  int step;
  Colour colour;
};

using ExampleStep = std::variant<ExampleText, GuideDots>;

enum class PanelView {
  Fixed,               // scale 20, no grid
  CurrentScaleAndGrid, // as the graph commands left them
};

struct TheoryPage {
  std::string_view title;
  std::array<std::string_view, 6> explanation;
  int exampleTop;
  int exampleHeight;
  std::span<const ExampleStep> example; // in drawing order
  double a, b, c;                       // the example parabola
  PanelView view;
};

// Draws the page, then waits for any key.
void ShowTheoryPage(Session& session, const TheoryPage& page);
// The pages one after the other; the last key leads to the main menu.
Transfer ShowTheoryPages(Session& session, std::span<const TheoryPage> pages);
