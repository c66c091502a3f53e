#pragma once

#include "graph/session.h"
#include "screen/transfer.h"

// The title screen with the menu bar; returns where the choice leads.
Transfer MainMenu(Session& session);
// Menu colours, bar title and the five pull-downs.
void BuildMainMenu(kit::Kit& kit);
Transfer ExtrasMenu(Session& session);
Transfer KeyHelpScreen(Session& session);
