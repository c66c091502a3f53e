/*
 * Checks which stored texts EmptyForMenu clears and which it leaves alone. One table of member
 * pointers is used both to fill the fields and to compare them after the call.
 */
#include "display/result_texts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ResultTexts, MenuEmptiesOnlyStatementAndSecondLine) {
  struct Field {
    const char* name;
    // Lets one loop reach any of the fields. A string added to ResultTexts is not checked until it
    // has a row here.
    std::string ResultTexts::*member;
    bool emptied;
  } const fields[] = {
      {"sheetTitle", &ResultTexts::sheetTitle, false},
      {"sheetVertex", &ResultTexts::sheetVertex, false},
      {"sheetDiscriminant", &ResultTexts::sheetDiscriminant, false},
      {"sheetZeros", &ResultTexts::sheetZeros, false},
      {"sheetIntercept", &ResultTexts::sheetIntercept, false},
      {"sheetDomain", &ResultTexts::sheetDomain, false},
      {"sheetRange", &ResultTexts::sheetRange, false},
      {"sheetMonotony", &ResultTexts::sheetMonotony, false},
      {"sheetToNormalForm", &ResultTexts::sheetToNormalForm, false},
      {"sheetToVertexForm", &ResultTexts::sheetToVertexForm, false},
      {"sheetShape", &ResultTexts::sheetShape, false},
      {"sheetStatement", &ResultTexts::sheetStatement, true},
      {"sheetLine1", &ResultTexts::sheetLine1, false},
      {"sheetLine2", &ResultTexts::sheetLine2, true},
  };
  ResultTexts texts;
  for (const auto& field : fields) {
    // Each field gets its own name as content, so a text that ends up in the wrong field shows as
    // well.
    texts.*field.member = field.name;
  }
  texts.EmptyForMenu();
  for (const auto& field : fields) {
    EXPECT_EQ(texts.*field.member, field.emptied ? "" : field.name) << field.name;
  }
}

} // namespace
