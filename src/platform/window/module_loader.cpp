// Loads the window module found beside the program and opens its window.
#include "platform/window/device.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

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

std::unique_ptr<WindowDevice> OpenWindowDevice(int step, const std::string& title) {
  return std::unique_ptr<WindowDevice>(LoadModule()(step, title.c_str()));
}

} // namespace platform
