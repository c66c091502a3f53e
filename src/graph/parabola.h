// The quadratic function every graph screen computes with.
#pragma once

// y = a·x² + b·x + c.
struct Parabola {
  double a = 0;
  double b = 0;
  double c = 0;

  double At(double x) const { return x * x * a + x * b + c; }
};
