#pragma once

#include "program/session.h"
#include "program/transfer.h"
#include "screen/window.h"

// The title screen with the menu bar; returns where the choice leads.
Transfer MainMenu(Session& session);
// Menu colours, bar title and the five pull-downs with where each item leads.
kit::MenuBar<Transfer> BuildMainMenu();
Transfer ExtrasMenu(Session& session);
Transfer KeyHelpScreen(Session& session);
