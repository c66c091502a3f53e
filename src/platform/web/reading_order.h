// Where a screen's texts stand, in the order a sighted pupil reads them: a
// framed box (a dialog, a pull-down, the title's box) whole, from its title
// in the top edge through its inside, where its top edge comes; texts beside
// each other that a frame or a gap of blanks parts, one after the other.
#pragma once

#include <string>
#include <vector>

namespace platform {

// A run of one row's cells, columns from 1, both ends included.
struct TextRun {
  int row;
  int from;
  int to;
};

// The runs of code-page rows holding text, in reading order; frame lines,
// shades and blocks part them, and so does a gap of three blanks or more.
std::vector<TextRun> ReadingOrder(const std::vector<std::string>& rows);

} // namespace platform
