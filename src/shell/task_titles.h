// What a task is called: its item in the main menu's pull-downs or its
// button on the Extras screen.
#pragma once

#include "program/transfer.h"

#include <string>

// UTF-8, without the hot key's mark and the caption's padding; empty for an
// entry no menu leads to.
std::string TaskTitleOf(Entry entry);
