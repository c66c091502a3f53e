#include "platform/web/backend.h"

#include "platform/codepage.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/picture_file.h"
#include "platform/speaker.h"
#include "platform/web/input.h"
#include "platform/web/page_keys.h"
#include "platform/web/page_sound.h"
#include "platform/web/screen_reading.h"

#include <cstddef>

// Implemented by the page's script (page.js).
extern "C" {
void px10_page_open();
void px10_page_show(const std::uint8_t* rgba, int width, int height);
// Sleeps until the page has input; the input cursor's cell (0 when none)
// tells the page where a tap brings up the device's keyboard.
void px10_page_wait(int cursorRow, int cursorCol);
int px10_page_take(platform::PageInput* input); // 0 when none is left
void px10_page_beep(int hz, int ms);            // sleeps while it sounds
void px10_page_print(const char* title, const char* text, int length);
void px10_page_end(int status);
void px10_page_fail(const char* message);
// Implemented by the text mirror's script (reading.js): the rows, their
// spoken forms, the description and the news are lines, each ended by a line feed.
void px10_page_read(const char* rows, const char* spokenRows, const char* label,
                    const char* description, const char* news);
// Implemented by the keys' script (keys.js): the screen's command
// keys as page_keys.h writes them.
void px10_page_keys(const char* keys);
// Implemented by F1's script (key_list.js): its list as page_keys.h writes it.
void px10_page_key_list(const char* list);
// Implemented by the picture's script (picture.js): offers the PNG file's
// bytes for download.
void px10_page_picture(const char* png, int length);
// Implemented by the trace's script (trace.js): a sound as page_sound.h
// writes it, scheduled at once in place of the last; the caption below the
// picture (empty: none), UTF-8.
void px10_page_sound(const char* sound);
void px10_page_caption(const char* caption);
}

namespace platform {

// The page's script fills the record by these offsets.
static_assert(offsetof(PageInput, row) == 4 && offsetof(PageInput, col) == 8 &&
              offsetof(PageInput, flags) == 12 && offsetof(PageInput, key) == 16 &&
              offsetof(PageInput, code) == 56 && offsetof(PageInput, keyCode) == 80 &&
              sizeof(PageInput) == 84);

BrowserBackend::BrowserBackend() {
  px10_page_open();
}

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + '\n';
  }
  return text;
}

} // namespace

void BrowserBackend::Show(Machine& machine) {
  ShowPicture(machine);
  const ScreenReading reading = reader_.Read(machine);
  const std::string rows = Lines(reading.rows);
  const std::string description = Lines(reading.description);
  std::string mirror = rows + reading.label + '\n' + description;
  if (mirror != mirrored_ || !reading.news.empty()) {
    mirrored_ = std::move(mirror);
    px10_page_read(rows.c_str(), Lines(reading.spokenRows).c_str(), reading.label.c_str(),
                   description.c_str(), Lines(reading.news).c_str());
  }
}

void BrowserBackend::ShowPicture(const Machine& machine) {
  const Picture picture = RenderPicture(machine);
  std::vector<std::uint8_t> rgba;
  rgba.reserve(picture.pixels.size() * 4);
  for (const Rgb& pixel : picture.pixels) {
    rgba.insert(rgba.end(), {pixel.r, pixel.g, pixel.b, 0xFF});
  }
  if (rgba == shown_ && picture.height == shownHeight_) {
    return; // the page keeps what it shows
  }
  shown_ = std::move(rgba);
  shownHeight_ = picture.height;
  px10_page_show(shown_.data(), picture.width, picture.height);
}

void BrowserBackend::AwaitInput(Machine& machine) {
  Show(machine);
  std::optional<CellPos> cursor;
  if (machine.Mode() == ScreenMode::Text) {
    cursor = machine.Text().Cursor();
  }
  while (!machine.InputWaiting()) {
    px10_page_wait(cursor ? cursor->row : 0, cursor ? cursor->col : 0);
    PageInput input;
    while (px10_page_take(&input)) {
      if (input.kind == PageInput::Picture) {
        const std::string png = PictureFileOf(machine);
        px10_page_picture(png.data(), static_cast<int>(png.size()));
      }
      for (const InputEvent& event : InputsOf(input)) {
        machine.QueueInput(event);
      }
      input = {};
    }
  }
}

void BrowserBackend::CommandKeysChanged(Machine& machine) {
  px10_page_keys(PageKeysText(machine.CommandKeys()).c_str());
  // What the page takes before the program, F1 aside.
  const KeyListRow pageKeys[] = {FullScreenKey(), PagePictureKey()};
  px10_page_key_list(PageKeyListText(KeyListOf(machine.CommandKeys(), pageKeys)).c_str());
}

void BrowserBackend::Play(Machine& /*machine*/, const Sound& sound) {
  px10_page_sound(PageSoundText(sound).c_str());
}

void BrowserBackend::CaptionChanged(Machine& machine) {
  px10_page_caption(ToUtf8(machine.Caption()).c_str());
}

void BrowserBackend::Beep(Machine& machine) {
  Show(machine);
  // Keys typed meanwhile wait in the page until the program asks for input.
  px10_page_beep(kBeepHz, kBeepMs);
}

void BrowserBackend::PrintSheet(const std::string& title, const std::string& text) {
  px10_page_print(title.c_str(), text.data(), static_cast<int>(text.size()));
}

void BrowserBackend::ShowEnd(int status) {
  px10_page_end(status);
}

void BrowserBackend::ShowFailure(const std::string& message) {
  px10_page_fail(message.c_str());
}

} // namespace platform
