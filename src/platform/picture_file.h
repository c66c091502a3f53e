// The screen on show as a picture to keep, for a worksheet (the picture
// key): a PNG file at four times the screen's size, every pixel a square of
// 4x4 so that it prints sharp, that names what it shows: the screen's
// headline as its description and, on a graph screen, the task's title.
// The window and the web page hand over the same bytes for the same screen.
#pragma once

#include "platform/machine.h"

#include <ctime>
#include <string>

namespace platform {

constexpr int kPictureFileScale = 4;

// The first row with text, without the frame around it, blanks single, UTF-8.
std::string HeadlineOf(const Machine& machine);

// The file's bytes.
std::string PictureFileOf(const Machine& machine);

// "px10-YYYY-MM-DD-HHMMSS.png" for that local time.
std::string PictureFileName(const std::tm& time);

} // namespace platform
