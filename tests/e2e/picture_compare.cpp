// Compares a screenshot of the window with a snapshot of the headless player:
// every snapshot pixel must match the window pixel at the centre of its scaled place.
#include "platform/png_file.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: picture_compare WINDOW.png SNAPSHOT.png\n";
    return 2;
  }
  const auto window = platform::ReadPng(argv[1]);
  const auto snapshot = platform::ReadPng(argv[2]);
  if (!window || !snapshot) {
    std::cerr << "cannot read the pictures\n";
    return 2;
  }
  // The picture fills the largest 4:3 area in the middle of the window.
  const double scale = std::min(window->width / 640.0, window->height / 480.0);
  const double areaW = 640 * scale;
  const double areaH = 480 * scale;
  const double left = (window->width - areaW) / 2;
  const double top = (window->height - areaH) / 2;
  int mismatches = 0;
  for (int y = 0; y < snapshot->height; ++y) {
    for (int x = 0; x < snapshot->width; ++x) {
      const int wx = static_cast<int>(left + (x + 0.5) * areaW / snapshot->width);
      const int wy = static_cast<int>(top + (y + 0.5) * areaH / snapshot->height);
      if (!(window->At(wx, wy) == snapshot->At(x, y))) {
        if (mismatches++ < 5) {
          std::cerr << "pixel " << x << "," << y << " differs\n";
        }
      }
    }
  }
  if (mismatches > 0) {
    std::cerr << mismatches << " pixels differ\n";
    return 1;
  }
  std::cout << "the window shows the snapshot\n";
  return 0;
}
