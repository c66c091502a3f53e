// What each theory page shows as text: the title, the six explanation lines
// and the worked example, with their rows and colours.
#pragma once

#include "screen/colours.h"

#include <array>
#include <string>
#include <vector>

namespace theory_test {

// One line of the worked example. ScreenRows uses the row and text, the colour test all three;
// rows count from 1, and a row listed twice would keep just its later text in ScreenRows.
struct ExampleLine {
  int row;
  Colour colour;
  std::string text; // from column 3
};

// The expected content of one page, in UTF-8. The tests compare it literally with the screen, so
// spacing and punctuation belong to the expectation.
struct PageTexts {
  std::string title;                // row 2, red
  // Entry i stands in row 23 + i. An entry left out would become an empty string and not a compile
  // error.
  std::array<std::string, 6> lines; // rows 23..28 from column 3, blue
  // Rows skipped here are expected to be empty on the screen, because ScreenRows leaves them blank
  // and the page test compares all 30 rows.
  std::vector<ExampleLine> example;
};

// The example y = x² passes through (1, 1), the pixel (442, 170) that the tests look for on the
// parabola.
inline const PageTexts kBasics1{
    "Allgemeine Erklärungen zu den quadratischen Funktionen (1) !",
    {"Viele Zusammenhänge lassen sich mit Funktionen beschreiben.Dabei gibt es",
     "verschiedene Arten : z.B. simple lineare Funktionen,Potenzfunktionen,",
     "Exponentialfunktionen,Winkelfunktionen (-> Extras) und eben die hier",
     "behandelten verschiedenen quadratischen Funktionen.",
     "Die einfachste quadratische Funktion ist y = x².Der Graph dieser Funktion",
     "ist eine Parabel,deren Scheitelpunkt der Koordinatenursprung ist."},
    {{6, kWhite, "y = ƒ(x) = x²"},
     {8, kWhite, "Der Scheitelpunkt hat"},
     {9, kWhite, "die Koordinaten :"},
     {11, kWhite, "x = 0 und y = 0"},
     {13, kWhite, "Und die Parabel kann mit"},
     {14, kWhite, "einer Schablone schnell"},
     {15, kWhite, "eingetragen werden !"},
     {17, kWhite, "Die Funktion hat genau"},
     {18, kWhite, "eine Nullstelle : x = 0"}}};

// The guide dots come after row 12 and before row 14. They lead from the origin down to the vertex
// (0, -4), which is pixel (422, 270).
inline const PageTexts kBasics2{
    "Allgemeine Erklärungen zu den quadratischen Funktionen (2) !",
    {"Häufiger gibt es quadratische Funktionen der Form y = x² + q , wobei die",
     "Zahl q eine beliebige reelle Zahl sein kann.Der Graph dieser Funktionen",
     "ist auch eine normale Parabel.Diesmal ist jedoch der Scheitelpunkt nach",
     "oben (wenn q > 0) ,bzw. nach unten (wenn q < 0) verschoben.",
     "Seine Koordinaten lauten also S(0; q) !",
     "Die Parabelachse fällt genau mit der y-Achse zusammen."},
    {{6, kWhite, "Beispiel :"},
     {8, kWhite, "y = ƒ(x) = x² - 4"},
     {10, kWhite, "Der Scheitelpunkt hat"},
     {11, kWhite, "die Koordinaten :"},
     {12, kYellow, "x = 0 und y = -4"},
     {14, kWhite, "Man sucht dann nur den"},
     {15, kWhite, "Scheitelpunkt auf und"},
     {16, kWhite, "die Parabel kann mit"},
     {17, kWhite, "einer Schablone schnell"},
     {18, kWhite, "eingetragen werden !"}}};

// The dots come between rows 13 and 15 and lead up to the vertex (0, 3). The tests look for the
// parabola at x = 1, where -2 + 3 = 1 gives pixel (442, 170).
inline const PageTexts kBasics3{
    "Allgemeine Erklärungen zu den quadratischen Funktionen (3) !",
    {"Schwieriger wird die Sache,wenn sich vor dem x² noch ein Faktor k befindet.",
     "Hier gelten folgende Regeln :", "wenn k > 1     -> Graph der Funktion ist gestreckt.",
     "wenn 0 < k < 1 -> Graph der Funktion ist gestaucht.",
     "wenn -1< k < 0 -> Graph wird gestaucht und an der x-Achse gespiegelt.",
     "wenn k < -1    -> Graph wird gestreckt und an der x-Achse gespiegelt."},
    {{6, kWhite, "Beispiel :"},
     {8, kWhite, "y = ƒ(x) = -2x² + 3"},
     {10, kWhite, "Der Scheitelpunkt hat"},
     {11, kWhite, "die Koordinaten :"},
     {13, kYellow, "x = 0 und y = 3"},
     {15, kWhite, "Da der Faktor k=-2 ist,"},
     {16, kWhite, "wird der Graph gestreckt"},
     {17, kWhite, "und an der x - Achse"},
     {18, kWhite, "gespiegelt !"}}};

// With p = -8 and q = 19, D is 16 - 19 = -3 and the vertex (4, 3), pixel (502, 130). Both dot
// lines are drawn after row 15 and before row 17.
inline const PageTexts kNormalForm{
    "Erklärungen zur Normalform von quadratischen Funktionen !",
    {"Die Normalform wird immer in der Form y = x² + px + q geschrieben,",
     "wobei p und q beliebige reelle Zahlen sind.",
     "Der Graph jeder dieser Funktionen ist eine Normalparabel.",
     "Der Scheitelpunkt kann nicht direkt abgelesen,sondern muß mittels p und q",
     "berechnet werden.Die x-Koordinate entspricht -p/2 und die y-Koordinate -D.",
     "D ist die Diskriminante und entspricht p²/4 - q."},
    {{5, kWhite, "Beispiel :"},
     {6, kWhite, "y = x² - 8x + 19"},
     {7, kWhite, "Man kann ablesen :"},
     {8, kWhite, "p = -8 und  q = 19"},
     {9, kWhite, "und berechnet :"},
     {10, kYellow, "-p/2 = 4"},
     {11, kWhite, "D    = (-8)²/4 -19"},
     {12, kWhite, "     = 16 - 19"},
     {13, kWhite, "     = -3"},
     {14, kYellow, "-D   = 3"},
     {15, kLightRed, "Daraus folgt -> S(4;3) !"},
     {17, kWhite, "Und die Parabel kann mit"},
     {18, kWhite, "einer Schablone schnell"},
     {19, kWhite, "eingetragen werden !"}}};

// With p = 3.5 and q = 1.5, D is 1.5625, and the factor 2 taken out before brings the vertex to y
// = -3.125. Row 14 has a decimal point where the other rows have a comma, and row 18 ends in a
// blank: ScreenRows trims that blank, but the colour test still expects its cell to be plain cyan.
inline const PageTexts kGeneralForm{
    "Erklärungen zur allgemeinen Form quadratischer Funktionen !",
    {"Die allg.Form wird immer in der Form y = ax² + bx + c geschrieben,wobei",
     "a (a <> 0), b und c beliebige reelle Zahlen sind.Der Graph dieser Funktion",
     "ist nicht immer eine Normalparabel,sondern häufig gestreckt (für │a│ > 1),",
     "gestaucht (für │a│ < 1) oder an der x-Achse gespiegelt (für a < 0).",
     "Der Scheitelpunkt kann nicht direkt abgelesen,sondern muß,ähnlich wie bei",
     "der Normalform erst mittels a,b und c berechnet werden."},
    {{5, kWhite, "Beispiel :"},
     {6, kWhite, "y = 2x² + 7x + 3"},
     {7, kWhite, "dividieren durch 2 :"},
     {8, kWhite, "y'= x² + 3,5x + 1,5"},
     {9, kWhite, "ablesen p = 3,5 q= 1,5"},
     {10, kYellow, "-p/2 = -1,75"},
     {11, kWhite, "D    = (3,5)²/4 -1,5"},
     {12, kWhite, "     = 3,0625 - 1,5"},
     {13, kWhite, "     = 1,5625"},
     {14, kYellow, "-D   = -1.5625"},
     {15, kWhite, "S(-1,75; 2*[-1,5625])"},
     {16, kLightRed, "S(-1,75;-3,125)"},
     {17, kWhite, "Die Parabel kann nur mit"},
     {18, kWhite, "einer Wertetabelle "},
     {19, kWhite, "eingetragen werden !"}}};

// The vertex is (-5, 2). Here the dots are split: the first line follows row 13 with the x value,
// the second follows row 14 with the y value, so moving either row affects the guide dot cases.
inline const PageTexts kVertexForm{
    "Erklärungen zur Scheitelpunktsform von quadratischen Funktionen !",
    {"Die Scheitelpunktsform wird immer in der Form y = (x + d)² + e geschrieben,",
     "wobei d und e beliebige reelle Zahlen sind.",
     "Der Graph jeder dieser Funktionen ist eine Normalparabel.",
     "Man kann den Scheitelpunkt sehr leicht ablesen : d ist der entgegengesetzte",
     "Wert des x-Wertes und e ist der y-Wert des Scheitelpunktes.",
     "Die Achse der Parabel verläuft parallel zur y-Achse durch S."},
    {{6, kWhite, "Beispiel :"},
     {8, kWhite, "y = (x + 5)² + 2"},
     {10, kWhite, "Also hat S folgende"},
     {11, kWhite, "Koordinaten :"},
     {13, kWhite, "x = -5"},
     {14, kWhite, "y = 2"},
     {16, kWhite, "Und die Parabel kann mit"},
     {17, kWhite, "einer Schablone schnell"},
     {18, kWhite, "eingetragen werden !"}}};

// Characters, not bytes, of a UTF-8 text.
inline int Length(const std::string& text) {
  int length = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. "x²" has three bytes
    // and gives 2.
    length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }
  return length;
}

// The title's column: centred, an odd blank going to the left.
inline int TitleColumn(const PageTexts& page) {
  // A title of 60 characters gives 21 / 2 = 10. Length is needed because an umlaut takes two bytes
  // but one column.
  return (81 - Length(page.title)) / 2;
}

// The text rows of a page as the screen holds them, from column 1 without
// trailing blanks; rows without text are empty.
inline std::array<std::string, 30> ScreenRows(const PageTexts& page) {
  // Index 0 is row 1, so the title in row 2 goes to rows[1] and the explanation lines to rows[22]
  // to rows[27].
  std::array<std::string, 30> rows{};
  // Column 10 means nine blanks in front. The title may have at most 79 characters; with 80 the
  // column would be 0 and the blank count would wrap to a huge value.
  rows[1] = std::string(static_cast<std::size_t>(TitleColumn(page) - 1), ' ') + page.title;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    rows[22 + i] = "  " + page.lines[i];
  }
  for (const auto& line : page.example) {
    // Two blanks put the text at column 3. The row must lie between 1 and 30, as the index is not
    // checked.
    rows[static_cast<std::size_t>(line.row - 1)] = "  " + line.text;
  }
  for (auto& row : rows) {
    // For a row without text find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
    // row is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    if (row.find_first_not_of(' ') == std::string::npos) {
      row.clear();
    }
  }
  return rows;
}

} // namespace theory_test
