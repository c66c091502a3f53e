// Compares a screenshot of the window with a snapshot of the headless player:
// every snapshot pixel must match the window pixel at the centre of its scaled
// place, and the bars around the picture must be black.
#include "platform/png_file.h"
#include "platform/window_mapping.h"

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
  const platform::PixelRect area = platform::PictureAreaIn(window->width, window->height);
  int mismatches = 0;
  const auto mismatch = [&mismatches](const char* what, int x, int y) {
    if (mismatches++ < 5) {
      std::cerr << what << " " << x << "," << y << " differs\n";
    }
  };
  for (int y = 0; y < snapshot->height; ++y) {
    for (int x = 0; x < snapshot->width; ++x) {
      const int wx = area.x + static_cast<int>((x + 0.5) * area.width / snapshot->width);
      const int wy = area.y + static_cast<int>((y + 0.5) * area.height / snapshot->height);
      if (!(window->At(wx, wy) == snapshot->At(x, y))) {
        mismatch("pixel", x, y);
      }
    }
  }
  constexpr platform::Rgb kBlack{0, 0, 0};
  for (int y = 0; y < window->height; ++y) {
    for (int x = 0; x < window->width; ++x) {
      const bool inside = x >= area.x && x < area.x + area.width && y >= area.y &&
                          y < area.y + area.height;
      if (!inside && !(window->At(x, y) == kBlack)) {
        mismatch("bar pixel", x, y);
      }
    }
  }
  if (mismatches > 0) {
    std::cerr << mismatches << " pixels differ in a window of " << window->width << "x"
              << window->height << "\n";
    return 1;
  }
  std::cout << "the window shows the snapshot\n";
  return 0;
}
