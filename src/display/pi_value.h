// π as the program computes with it: ten digits, not the double nearest π.
#pragma once

inline constexpr double piValue = 3.141592654;
