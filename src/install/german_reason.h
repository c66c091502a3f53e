#pragma once

#include <string>
#include <system_error>

namespace install {

// Why something failed, as a German sentence (UTF-8); a fault without a
// sentence of its own still gets one, with the system's number.
std::string GermanReason(const std::error_code& error);

// A full quota, which the portable error conditions lack (per system).
bool IsQuotaExceeded(const std::error_code& error);

} // namespace install
