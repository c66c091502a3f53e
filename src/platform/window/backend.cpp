#include "platform/window/backend.h"

#include "platform/codepage.h"
#include "platform/key_list.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/speaker.h"
#include "platform/window/device.h"
#include "platform/window/picture_saving.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace platform {

namespace {

// While a beep sounds, keys typed meanwhile are taken this often.
constexpr int kBeepPollMs = 5;
// How long the title says where the picture went.
constexpr auto kNoticeTime = std::chrono::seconds(5);

// The keys the window takes before the program.
std::vector<KeyListRow> WindowKeys() {
  return {FullScreenKey(), WindowPictureKey()};
}

} // namespace

WindowBackend::WindowBackend(int step, const std::string& title)
    : title_(title + std::string(kKeyListHint)), device_(OpenWindowDevice(step, title_)) {}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Take(int timeoutMs, Machine& machine) {
  // A wait ends where the title's notice does, and the window's title comes back.
  if (noticeEnds_) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*noticeEnds_ - Clock::now());
    const int leftMs = static_cast<int>(std::max<long long>(0, left.count()));
    timeoutMs = timeoutMs < 0 ? leftMs : std::min(timeoutMs, leftMs);
  }
  const std::vector<WindowInput> inputs = device_->Wait(timeoutMs);
  if (noticeEnds_ && Clock::now() >= *noticeEnds_) {
    device_->SetTitle(title_);
    noticeEnds_.reset();
  }
  for (const auto& input : inputs) {
    const bool keyListWasOpen = keyList_.Open();
    if (keyList_.Keeps(input)) {
      if (keyList_.Open() != keyListWasOpen) {
        Show(machine);
      }
      continue;
    }
    switch (input.kind) {
    case WindowInput::Kind::Close:
      throw ProgramExit{0};
    case WindowInput::Kind::SavePicture:
      SavePicture(machine);
      break;
    case WindowInput::Kind::Event:
      machine.QueueInput(input.event);
      break;
    case WindowInput::Kind::Text:
      if (const auto text = FromUtf8(input.text)) {
        for (const char c : *text) {
          machine.QueueInput(InputEvent::Key(KeyOfChar(static_cast<unsigned char>(c))));
        }
      }
      break;
    }
  }
}

void WindowBackend::SavePicture(const Machine& machine) {
  device_->SetTitle(SavePictureOf(machine));
  noticeEnds_ = Clock::now() + kNoticeTime;
}

void WindowBackend::Show(const Machine& machine) {
  Picture picture = RenderPicture(machine);
  if (keyList_.Open()) {
    DrawKeyListBox(picture, KeyListOf(machine.CommandKeys(), WindowKeys()));
  }
  device_->Show(picture);
}

void WindowBackend::AwaitInput(Machine& machine) {
  Show(machine);
  while (!machine.InputWaiting()) {
    Take(-1, machine);
  }
}

void WindowBackend::WhileWaiting(Machine& machine) {
  Take(0, machine);
}

void WindowBackend::Beep(Machine& machine) {
  Show(machine);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBeepMs);
  device_->StartTone(kBeepHz, kBeepMs);
  // Keys typed meanwhile go to the type-ahead buffer.
  while (device_->ToneSounding() || std::chrono::steady_clock::now() < end) {
    Take(kBeepPollMs, machine);
  }
}

} // namespace platform
