// The window on Windows.
#include "platform/window_backend_device.h"

#include <stdexcept>

namespace platform {

std::unique_ptr<WindowDevice> OpenWindowDevice(int /*step*/) {
  throw std::runtime_error("cannot open the window: this Windows build has none yet; --play runs "
                           "without a window");
}

} // namespace platform
