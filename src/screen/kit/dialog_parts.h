// What the dialog's files share.
#pragma once

#include "platform/text_screen.h"
#include "screen/kit/rect.h"
#include "screen/kit/state.h"

namespace kit {

// Each field with its text, the current one highlighted with the cursor in it.
void DrawFields(platform::TextScreen& screen, const Dialog& dialog);
// A press of the left button at a cell of the screen.
void HandleDialogPress(State& state, Dialog& dialog, Cell at);

} // namespace kit
