#pragma once

namespace platform {
class Machine;
}

// The whole program: start-up, then screen after screen until "Programm verlassen".
int RunPx10(platform::Machine& machine);
