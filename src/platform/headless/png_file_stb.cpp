// The PNG files through the stb library's header-only reader and writer.
#include "platform/headless/png_file.h"

// File names are UTF-8, also on Windows.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBIW_WINDOWS_UTF8
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_WINDOWS_UTF8
#include <cstring>
#include <memory>
#include <stb_image.h>

namespace platform {

namespace {
constexpr int kRgbChannels = 3;

// stb allocates the decoded pixels, so they go back through its own free function, on the early
// return as well.
struct ImageFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
} // namespace

bool WritePng(const std::string& path, const Picture& picture) {
  // The pixel vector is handed over as raw bytes, three to a pixel and rows without gaps. Padding
  // in Rgb would shift every colour after the first.
  static_assert(sizeof(Rgb) == kRgbChannels);
  return stbi_write_png(path.c_str(), picture.width, picture.height, kRgbChannels,
                        picture.pixels.data(), picture.width * kRgbChannels) != 0;
}

std::optional<Picture> ReadPng(const std::string& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for three channels makes stb convert while it loads, so alpha is dropped. channels
  // receives the count in the file and is not needed afterwards.
  const std::unique_ptr<stbi_uc, ImageFree> pixels(
      stbi_load(path.c_str(), &width, &height, &channels, kRgbChannels));
  if (!pixels) {
    return std::nullopt;
  }
  Picture picture{width, height, {}};
  // Sized before the copy: a 2 x 2 picture gets 4 Rgb, and memcpy then fills 12 bytes.
  picture.pixels.resize(static_cast<std::size_t>(width) * height);
  std::memcpy(picture.pixels.data(), pixels.get(), picture.pixels.size() * sizeof(Rgb));
  return picture;
}

} // namespace platform
