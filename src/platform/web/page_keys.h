// The screen's command keys as the web page takes them: one line a key,
// "CODE\tPRINTS\tLABEL\tHELP\tBRIEF\n", the key code in decimal, PRINTS 1
// for the command that prints the result sheet, the texts in UTF-8 on one
// line, BRIEF the legend's few words (the help where it has none of its own).
#pragma once

#include "platform/command_key.h"

#include <span>
#include <string>

namespace platform {

std::string PageKeysText(std::span<const CommandKey> keys);

} // namespace platform
