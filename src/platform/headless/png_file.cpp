/*
 * Writes a picture as an 8-bit RGB PNG and reads one back through libpng. Writing goes row by row
 * and has libpng's errors jump back into the function, while reading uses the simplified
 * interface, which fills the pixel buffer in one call.
 */
#include "platform/headless/png_file.h"

#include <cstdio>
#include <memory>
#include <png.h>

namespace platform {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
} // namespace

bool WritePng(const std::string& path, const Picture& picture) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null info covers the failure of either creation.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // A libpng error in the calls below lands here a second time, with a nonzero result. The file
  // was opened before this point, so returning still closes it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are passed as plain bytes, which needs pixels of three bytes without padding.
  static_assert(sizeof(Rgb) == 3);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = const_cast<Rgb*>(&picture.pixels[static_cast<std::size_t>(y * picture.width)]);
    png_write_row(png, reinterpret_cast<png_bytep>(row));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail to reach the disk only now, and FileCloser drops the result of fclose.
  return std::fflush(file.get()) == 0;
}

std::optional<Picture> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return std::nullopt;
  }
  // Chosen before the pixels are read, so that libpng converts other PNG kinds to three bytes a
  // pixel, the size the buffer is made for.
  image.format = PNG_FORMAT_RGB;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

} // namespace platform
