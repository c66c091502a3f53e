// The real zeros of a cubic in closed form: Cardano's formula when the
// discriminant is not negative, the trigonometric method when it is.
#pragma once

#include "platform/machine.h"

// Rows 27 and 28 of the text panel: one zero "x0", or the three zeros "xo1",
// "xo2", "xo3" in the order of their angles. a must not be 0.
void SolveCubic(platform::Machine& pc, double a, double b, double c, double d);

// The cosine of the angle of the trigonometric method for the reduced form
// z³ + pz + q with R = √(-p³/27); kept within [-1, 1], where rounding can push
// it a hair outside when the discriminant is negative only through rounding.
double CosPhi(double q, double R);
