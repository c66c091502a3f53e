#pragma once

// The whole program: start-up, then screen after screen until "Programm verlassen".
int RunPx10();
