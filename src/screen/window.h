// The window operations both programs draw their text screens with: the kit
// (windows, pop-ups, push buttons, input dialogs, the pull-down menu bar),
// its geometry and looks, and the keys a screen offers while it waits.
// Rows and columns are 1-based cells of the 80x25 screen; attributes are
// background * 16 + foreground. In titles, items and captions a caret marks
// the next letter as hot key.
#pragma once

#include "screen/kit/field_editor.h"
#include "screen/kit/kit.h"
#include "screen/kit/look.h"
#include "screen/kit/menu.h"
#include "screen/kit/rect.h"
#include "screen/kit/shown_keys.h"
