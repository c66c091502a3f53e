// Compares a screenshot of the window with a snapshot of the headless player:
// the picture's area must show the snapshot sharply scaled to its size, pixel
// for pixel, the bars around it black; and every stroke of one width in the
// snapshot must come out equally wide on the screen, measured on the screen's
// pixels alone. TOLERANCE allows each channel that much off, for a browser's
// own linear filter.
#include "platform/headless/png_file.h"
#include "platform/window/picture_area.h"
#include "platform/window/sharp_scaling.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <vector>

namespace {

using platform::Picture;
using platform::PixelRect;
using platform::Rgb;

// One axis of a picture: along it (x) and across it (y), so that strokes are
// measured both ways with the same code.
struct Axis {
  bool across = false; // false: rows, strokes measured left to right
  int Length(const Picture& p) const { return across ? p.height : p.width; }
  int Lines(const Picture& p) const { return across ? p.width : p.height; }
  Rgb At(const Picture& p, int along, int line) const {
    return across ? p.At(line, along) : p.At(along, line);
  }
};

int Difference(const Rgb& a, const Rgb& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// How far a pixel is from paper to ink, 0 to 1, in the channel they differ most.
double InkShare(const Rgb& pixel, const Rgb& paper, const Rgb& ink) {
  const int channels[3][3] = {
      {pixel.r, paper.r, ink.r}, {pixel.g, paper.g, ink.g}, {pixel.b, paper.b, ink.b}};
  const auto* best =
      std::max_element(std::begin(channels), std::end(channels), [](const auto& a, const auto& b) {
        return std::abs(a[2] - a[1]) < std::abs(b[2] - b[1]);
      });
  return std::clamp(double((*best)[0] - (*best)[1]) / ((*best)[2] - (*best)[1]), 0.0, 1.0);
}

struct Spread {
  double thinnest = 1e9;
  double widest = 0;
  int strokes = 0;
};

// Strokes of the snapshot: a run of one colour with two pixels of another on
// either side, where the lines before and after are the same around it, so
// that only the scaling along the axis shapes it and no other stroke's edge
// reaches it. Their widths on the screen, by the run's length in the snapshot.
std::map<int, Spread> StrokeWidths(const Picture& shot, const Picture& snapshot,
                                   const PixelRect& area, const Axis& axis) {
  const int areaLength = axis.across ? area.height : area.width;
  const int areaLines = axis.across ? area.width : area.height;
  const int offsetAlong = axis.across ? area.y : area.x;
  const int offsetLine = axis.across ? area.x : area.y;
  const int length = axis.Length(snapshot);
  const int lines = axis.Lines(snapshot);
  std::map<int, Spread> widths;
  for (int line = 1; line + 1 < lines; ++line) {
    int start = 2;
    while (start + 2 < length) {
      const Rgb ink = axis.At(snapshot, start, line);
      int end = start;
      while (end < length && axis.At(snapshot, end, line) == ink) {
        ++end;
      }
      const Rgb paper = axis.At(snapshot, start - 1, line);
      bool stroke = end + 1 < length && Difference(ink, paper) >= 0x55 && end - start <= 4;
      for (const int along : {start - 2, end, end + 1}) {
        stroke = stroke && axis.At(snapshot, along, line) == paper;
      }
      for (int along = start - 2; stroke && along <= end + 1; ++along) {
        const Rgb here = axis.At(snapshot, along, line);
        stroke = axis.At(snapshot, along, line - 1) == here &&
                 axis.At(snapshot, along, line + 1) == here;
      }
      if (stroke) {
        // The screen line through the middle of the snapshot's line, over
        // the paper pixel on either side of the stroke.
        const int screenLine = offsetLine + int((line + 0.5) * areaLines / lines);
        const int from = offsetAlong + (start - 1) * areaLength / length;
        const int to = offsetAlong + ((end + 1) * areaLength + length - 1) / length;
        double width = 0;
        for (int along = from; along < to; ++along) {
          width += InkShare(axis.At(shot, along, screenLine), paper, ink);
        }
        Spread& spread = widths[end - start];
        spread.thinnest = std::min(spread.thinnest, width);
        spread.widest = std::max(spread.widest, width);
        ++spread.strokes;
      }
      start = end;
    }
  }
  return widths;
}

// Strokes of one width in the snapshot differ on the screen by less than a
// third of a pixel; plain nearest neighbour is a whole pixel off.
constexpr double kStrokeSpread = 0.34;

int CheckStrokes(const Picture& shot, const Picture& snapshot, const PixelRect& area) {
  int uneven = 0;
  for (const Axis axis : {Axis{false}, Axis{true}}) {
    for (const auto& [run, spread] : StrokeWidths(shot, snapshot, area, axis)) {
      const bool even = spread.widest - spread.thinnest < kStrokeSpread;
      std::cout << (axis.across ? "down: " : "across: ") << spread.strokes << " strokes of " << run
                << " pixels are " << spread.thinnest << " to " << spread.widest
                << " screen pixels wide\n";
      uneven += even ? 0 : 1;
    }
  }
  return uneven;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: picture_compare WINDOW.png SNAPSHOT.png [TOLERANCE]\n";
    return 2;
  }
  const int tolerance = argc == 4 ? std::atoi(argv[3]) : 0;
  const auto window = platform::ReadPng(argv[1]);
  const auto snapshot = platform::ReadPng(argv[2]);
  if (!window || !snapshot) {
    std::cerr << "cannot read the pictures\n";
    return 2;
  }
  const PixelRect area = platform::PictureAreaIn(window->width, window->height);
  const Picture expected = platform::SharpScaled(*snapshot, area.width, area.height);
  int mismatches = 0;
  int worst = 0;
  const auto mismatch = [&](const char* what, int x, int y, const Rgb& want) {
    const Rgb got = window->At(x, y);
    worst = std::max(worst, Difference(got, want));
    if (mismatches++ < 5) {
      std::cerr << what << " " << x << "," << y << " is " << int(got.r) << "," << int(got.g) << ","
                << int(got.b) << ", not " << int(want.r) << "," << int(want.g) << "," << int(want.b)
                << "\n";
    }
  };
  constexpr Rgb kBlack{0, 0, 0};
  for (int y = 0; y < window->height; ++y) {
    for (int x = 0; x < window->width; ++x) {
      if (area.Contains(x, y)) {
        const Rgb want = expected.At(x - area.x, y - area.y);
        if (Difference(window->At(x, y), want) > tolerance) {
          mismatch("pixel", x, y, want);
        }
      } else if (!(window->At(x, y) == kBlack)) {
        mismatch("bar pixel", x, y, kBlack);
      }
    }
  }
  if (mismatches > 0) {
    std::cerr << mismatches << " pixels differ in a window of " << window->width << "x"
              << window->height << ", by up to " << worst << "\n";
  }
  // Smaller than the picture, a stroke of one pixel cannot keep its width.
  const bool enlarged = area.width >= snapshot->width && area.height >= snapshot->height;
  const int uneven = enlarged ? CheckStrokes(*window, *snapshot, area) : 0;
  if (uneven > 0) {
    std::cerr << uneven << " kinds of strokes come out unevenly wide\n";
  }
  if (mismatches > 0 || uneven > 0) {
    return 1;
  }
  std::cout << "the window shows the snapshot\n";
  return 0;
}
