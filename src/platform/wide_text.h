// UTF-8 as the wide text of Windows's own calls (window titles, print jobs).
// Windows only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::wstring WideOf(std::string_view utf8);

} // namespace platform
