// What the trace says of its point, shown beside the program's screen (the
// window's title, the page's caption) and announced: "x = 1,5; y = -1,75",
// with what the point is (a zero, the vertex) or where it lies.
#pragma once

#include "graph/trace/curve_trace.h"

#include <cstddef>
#include <span>
#include <string>

// A number as German writes it: rounded to 3 decimals, a decimal comma,
// "0" before it, "-" for a negative number ("-0,25", "12", "1,5E+16").
std::string DecimalText(double v);

// The point of every curve at the column with this index of the trace range;
// beside others each curve is named before its y. Code-page text.
std::string PointCaption(std::span<const TracedCurve> curves, std::size_t index);
