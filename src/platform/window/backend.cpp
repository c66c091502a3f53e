#include "platform/window/backend.h"

#include "platform/codepage.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/speaker.h"
#include "platform/window/device.h"

#include <chrono>

namespace platform {

namespace {

// While a beep sounds, keys typed meanwhile are taken this often.
constexpr int kBeepPollMs = 5;

} // namespace

WindowBackend::WindowBackend(int step) : device_(OpenWindowDevice(step)) {}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Take(int timeoutMs, Machine& machine) {
  for (const auto& input : device_->Wait(timeoutMs)) {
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

void WindowBackend::AwaitInput(Machine& machine) {
  device_->Show(RenderPicture(machine));
  while (!machine.InputWaiting()) {
    Take(-1, machine);
  }
}

void WindowBackend::WhileWaiting(Machine& machine) {
  Take(0, machine);
}

void WindowBackend::Beep(Machine& machine) {
  device_->Show(RenderPicture(machine));
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBeepMs);
  device_->StartTone(kBeepHz, kBeepMs);
  // Keys typed meanwhile go to the type-ahead buffer.
  while (device_->ToneSounding() || std::chrono::steady_clock::now() < end) {
    Take(kBeepPollMs, machine);
  }
}

} // namespace platform
