#include "platform/window_backend.h"

#include "platform/codepage.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/speaker.h"
#include "platform/window_backend_device.h"

#include <chrono>
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// While a beep sounds, keys typed meanwhile are taken this often.
constexpr int kBeepPollMs = 5;

// The module sits beside the program: in the build tree, in the distribution
// folder and where it is installed.
std::filesystem::path ModulePath() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : program.parent_path()) / PX10_WINDOW_MODULE;
}

OpenWindowFunction LoadModule() {
  const auto path = ModulePath();
  // Never unloaded: the display and sound libraries it brings register exit
  // handlers of their own.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    throw std::runtime_error("cannot open the window, its module is missing or broken (" +
                             std::string(dlerror()) + "); --play runs without a window");
  }
  auto* open = reinterpret_cast<OpenWindowFunction>(dlsym(module, kOpenWindowSymbol));
  if (!open) {
    throw std::runtime_error("cannot open the window: " + path.string() +
                             " is not PX10's window module");
  }
  return open;
}

} // namespace

WindowBackend::WindowBackend(int step) : device_(LoadModule()(step)) {}

// Defined here because deleting the device needs the complete WindowDevice type.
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
          // Without the cast, bytes from 0x80 up would turn negative where char is signed.
          machine.QueueInput(InputEvent::Key(KeyOfChar(static_cast<unsigned char>(c))));
        }
      }
      break;
    }
  }
}

void WindowBackend::AwaitInput(Machine& machine) {
  device_->Show(RenderPicture(machine));
  // A wait can end with nothing queued, as after a mere repaint, hence the loop.
  while (!machine.InputWaiting()) {
    Take(-1, machine);
  }
}

void WindowBackend::WhileWaiting(Machine& machine) {
  Take(0, machine);
}

void WindowBackend::Beep(Machine& machine) {
  device_->Show(RenderPicture(machine));
  // Keeps the beep's length where no tone sounds.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBeepMs);
  device_->StartTone(kBeepHz, kBeepMs);
  // Keys typed meanwhile go to the type-ahead buffer.
  while (device_->ToneSounding() || std::chrono::steady_clock::now() < end) {
    Take(kBeepPollMs, machine);
  }
}

} // namespace platform
