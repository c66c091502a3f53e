// The result lines a task leaves behind for the result sheet.
#pragma once

#include <string>

// Which task left the result lines; the sheet's layout follows it.
enum class ResultTag {
  None,
  VertexForm,
  NormalForm,
  GeneralForm,
  FromZeros,
  FromVertex,
  FromTwoPoints,
};

struct ResultTexts {
  std::string sheetTitle;
  std::string sheetVertex;
  std::string sheetDiscriminant;
  std::string sheetZeros;
  std::string sheetIntercept;
  std::string sheetDomain;
  std::string sheetRange;
  std::string sheetMonotony;
  std::string sheetToNormalForm;
  std::string sheetToVertexForm;
  std::string sheetShape;
  std::string sheetStatement;
  std::string sheetLine1;
  std::string sheetLine2;

  // Showing a menu forgets these two; every other line is only ever overwritten.
  void EmptyForMenu() {
    sheetStatement.clear();
    sheetLine2.clear();
  }
};
