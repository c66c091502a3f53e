#pragma once

// The installer's run; for now it only starts and ends.
int RunInstall();
