#pragma once

#include "screen/transfer.h"

// The title screen with the menu bar; returns where the choice leads.
Transfer MainMenu();
// Menu colours, bar title and the five pull-downs.
void BuildMainMenu();
Transfer ExtrasMenu();
Transfer KeyHelpScreen();
