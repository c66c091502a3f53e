// The screen's command keys as the web page takes them: one line a key,
// "CODE\tPRINTS\tLABEL\tHELP\tBRIEF\n", the key code in decimal, PRINTS 1
// for the command that prints the result sheet, the texts in UTF-8 on one
// line, BRIEF the legend's few words (the help where it has none of its own).
// F1's list the same way: "KEYS\tHELP\n" a row, an empty line before the
// page's own keys.
#pragma once

#include "platform/command_key.h"
#include "platform/key_list.h"

#include <span>
#include <string>

namespace platform {

std::string PageKeysText(std::span<const CommandKey> keys);
std::string PageKeyListText(const KeyList& list);

} // namespace platform
