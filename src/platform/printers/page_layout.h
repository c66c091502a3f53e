// Where the lines of a printed sheet go on a page the system draws: inside a
// margin all round, at a pitch at which the sheet's columns fit the width.
#pragma once

namespace platform {

// A page as the printer reports it, in its own device pixels.
struct PrintablePage {
  int width = 0; // of the printable area
  int height = 0;
  int offsetX = 0; // of the printable area from the paper's edge
  int offsetY = 0;
  int paperWidth = 0;
  int paperHeight = 0;
  int dotsPerInchX = 0;
  int dotsPerInchY = 0;
};

struct PageLayout {
  int left = 0; // of the first column, in the printable area's pixels
  int top = 0;  // of the first line
  int columnPitch = 0;
  int linePitch = 0;
  int linesPerPage = 0;
};

constexpr int kSheetColumns = 80;
constexpr double kPageMarginMm = 15.0;

// The layout of kSheetColumns columns inside kPageMarginMm on every side (or
// inside the printable area where the printer cannot print so far out), the
// lines at six a inch unless the columns' pitch asks for closer ones.
PageLayout LayOutPage(const PrintablePage& page);

} // namespace platform
