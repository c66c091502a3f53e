#include "platform/window/backend.h"

#include "platform/codepage.h"
#include "platform/key_list.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/speaker.h"
#include "platform/window/device.h"

#include <chrono>
#include <vector>

namespace platform {

namespace {

// While a beep sounds, keys typed meanwhile are taken this often.
constexpr int kBeepPollMs = 5;

// The keys the window takes before the program.
std::vector<KeyListRow> WindowKeys() {
  return {FullScreenKey()};
}

} // namespace

WindowBackend::WindowBackend(int step, const std::string& title)
    : device_(OpenWindowDevice(step, title + std::string(kKeyListHint))) {}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Take(int timeoutMs, Machine& machine) {
  for (const auto& input : device_->Wait(timeoutMs)) {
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
