// The program-wide state every screen and task shares, living for the whole run.
#pragma once

#include "display/result_texts.h"

#include <string>

// The texts the input dialogs edit; emptied whenever a menu is shown.
struct InputTexts {
  struct VertexForm {
    std::string d, e;
  } vertexForm;
  struct NormalForm {
    std::string p, q;
  } normalForm;
  struct GeneralForm {
    std::string a, b, c;
  } generalForm;
  struct FromZeros {
    std::string xo1, xo2;
  } fromZeros;
  struct FromVertex {
    std::string x, y;
  } fromVertex;
  struct FromTwoPoints {
    std::string x1, y1, x2, y2;
  } fromTwoPoints;
  struct LineParabola {
    std::string m, n, a, b, c;
  } lineParabola;
  struct TwoParabolas {
    std::string a1, b1, c1, a2, b2, c2;
  } twoParabolas;
};

// Where each task's input dialog opens; the kit writes a moved position back.
struct DialogRows {
  int vertexForm = 0;
  int normalForm = 0;
  int generalForm = 0;
  int fromZeros = 0;
  int fromVertex = 0;
  int fromTwoPoints = 0;
  int lineParabola = 0;
  int twoParabolas = 0;
};

struct ProgramState {
  std::string resultTag;
  ResultTexts results;
  std::string lastKey; // one character, or a zero character and the scan code
  double piValue = 0;
  InputTexts inputs;
  DialogRows dialogRows;
  int dialogColumn = 0;
};

ProgramState& state();
