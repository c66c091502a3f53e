// One page for each way of writing a quadratic function.
#include "platform/codepage.h"
#include "theory/theory.h"
#include "theory/theory_page.h"

namespace {

// The vertex S(4;3) lies 4 * 20 = 80 pixels right of the origin and 3 * 20 = 60 above it, written
// as -60. One line rises from the x-axis in four dots, the other runs from the y-axis in five, and
// both end at the vertex.
constexpr std::array<ExampleStep, 16> kNormalFormExample = {{
    ExampleText{5, kWhite, "Beispiel :"_cp},
    ExampleText{6, kWhite, "y = x² - 8x + 19"_cp},
    ExampleText{7, kWhite, "Man kann ablesen :"_cp},
    ExampleText{8, kWhite, "p = -8 und  q = 19"_cp},
    ExampleText{9, kWhite, "und berechnet :"_cp},
    ExampleText{10, kYellow, "-p/2 = 4"_cp},
    ExampleText{11, kWhite, "D    = (-8)²/4 -19"_cp},
    ExampleText{12, kWhite, "     = 16 - 19"_cp},
    ExampleText{13, kWhite, "     = -3"_cp},
    ExampleText{14, kYellow, "-D   = 3"_cp},
    ExampleText{15, kLightRed, "Daraus folgt -> S(4;3) !"_cp},
    GuideDots{{80, 0}, {80, -60}, 20, kYellow},
    GuideDots{{0, -60}, {80, -60}, 20, kYellow},
    ExampleText{17, kWhite, "Und die Parabel kann mit"_cp},
    ExampleText{18, kWhite, "einer Schablone schnell"_cp},
    ExampleText{19, kWhite, "eingetragen werden !"_cp},
}};

// The guide lines end at the even pixels nearest the vertex (-1.75 | -3.125).
constexpr std::array<ExampleStep, 17> kGeneralFormExample = {{
    ExampleText{5, kWhite, "Beispiel :"_cp},
    ExampleText{6, kWhite, "y = 2x² + 7x + 3"_cp},
    ExampleText{7, kWhite, "dividieren durch 2 :"_cp},
    ExampleText{8, kWhite, "y'= x² + 3,5x + 1,5"_cp},
    ExampleText{9, kWhite, "ablesen p = 3,5 q= 1,5"_cp},
    ExampleText{10, kYellow, "-p/2 = -1,75"_cp},
    ExampleText{11, kWhite, "D    = (3,5)²/4 -1,5"_cp},
    ExampleText{12, kWhite, "     = 3,0625 - 1,5"_cp},
    ExampleText{13, kWhite, "     = 1,5625"_cp},
    ExampleText{14, kYellow, "-D   = -1.5625"_cp},
    ExampleText{15, kWhite, "S(-1,75; 2*[-1,5625])"_cp},
    ExampleText{16, kLightRed, "S(-1,75;-3,125)"_cp},
    GuideDots{{-36, 0}, {-36, 64}, 2, kYellow},
    GuideDots{{0, 64}, {-36, 64}, 2, kYellow},
    ExampleText{17, kWhite, "Die Parabel kann nur mit"_cp},
    ExampleText{18, kWhite, "einer Wertetabelle "_cp},
    ExampleText{19, kWhite, "eingetragen werden !"_cp},
}};

// From (x + 5)² + 2 the vertex is (-5; 2), which at 20 pixels to the unit is 100 left and 40 up,
// both negative offsets. Each guide line stands right after the text with its coordinate, so it is
// drawn while that value is the last one shown: three dots for x, six for y.
constexpr std::array<ExampleStep, 11> kVertexFormExample = {{
    ExampleText{6, kWhite, "Beispiel :"_cp},
    ExampleText{8, kWhite, "y = (x + 5)² + 2"_cp},
    ExampleText{10, kWhite, "Also hat S folgende"_cp},
    ExampleText{11, kWhite, "Koordinaten :"_cp},
    ExampleText{13, kWhite, "x = -5"_cp},
    GuideDots{{-100, 0}, {-100, -40}, 20, kYellow},
    ExampleText{14, kWhite, "y = 2"_cp},
    GuideDots{{0, -40}, {-100, -40}, 20, kYellow},
    ExampleText{16, kWhite, "Und die Parabel kann mit"_cp},
    ExampleText{17, kWhite, "einer Schablone schnell"_cp},
    ExampleText{18, kWhite, "eingetragen werden !"_cp},
}};

// The panel starts at 60 and is 248 high, against 76 and 216 on the vertex form page, because this
// example fills rows 5 to 19 instead of 6 to 18: one row more at the top moves it up by 16 pixels,
// and two rows more add 32 to the height. p and q of the text return as b = -8 and c = 19, with a
// = 1.
constexpr std::array<TheoryPage, 1> kNormalFormPage = {{
    {"Erklärungen zur Normalform von quadratischen Funktionen !"_cp,
     {"Die Normalform wird immer in der Form y = x² + px + q geschrieben,"_cp,
      "wobei p und q beliebige reelle Zahlen sind."_cp,
      "Der Graph jeder dieser Funktionen ist eine Normalparabel."_cp,
      "Der Scheitelpunkt kann nicht direkt abgelesen,sondern muß mittels p und q"_cp,
      "berechnet werden.Die x-Koordinate entspricht -p/2 und die y-Koordinate -D."_cp,
      "D ist die Diskriminante und entspricht p²/4 - q."_cp},
     60,
     248,
     kNormalFormExample,
     1,
     -8,
     19,
     PanelView::Fixed},
}};

// The curve takes the undivided factors 2, 7 and 3. Division by 2 serves the worked example: p =
// 3.5, q = 1.5 and D = 1.5625, after which y needs the factor back, 2 * -1.5625 = -3.125. The
// guide dots use step 2 because 64 and 36 are no multiples of 20, which makes 33 dots down and 19
// across.
constexpr std::array<TheoryPage, 1> kGeneralFormPage = {{
    {"Erklärungen zur allgemeinen Form quadratischer Funktionen !"_cp,
     {"Die allg.Form wird immer in der Form y = ax² + bx + c geschrieben,wobei"_cp,
      "a (a <> 0), b und c beliebige reelle Zahlen sind.Der Graph dieser Funktion"_cp,
      "ist nicht immer eine Normalparabel,sondern häufig gestreckt (für │a│ > 1),"_cp,
      "gestaucht (für │a│ < 1) oder an der x-Achse gespiegelt (für a < 0)."_cp,
      "Der Scheitelpunkt kann nicht direkt abgelesen,sondern muß,ähnlich wie bei"_cp,
      "der Normalform erst mittels a,b und c berechnet werden."_cp},
     60,
     248,
     kGeneralFormExample,
     2,
     7,
     3,
     PanelView::Fixed},
}};

// The page stores a, b and c, so the vertex form has to be multiplied out: (x + 5)² + 2 = x² + 10x
// + 27. A changed example needs new numbers here as well as new text and dots.
constexpr std::array<TheoryPage, 1> kVertexFormPage = {{
    {"Erklärungen zur Scheitelpunktsform von quadratischen Funktionen !"_cp,
     {"Die Scheitelpunktsform wird immer in der Form y = (x + d)² + e geschrieben,"_cp,
      "wobei d und e beliebige reelle Zahlen sind."_cp,
      "Der Graph jeder dieser Funktionen ist eine Normalparabel."_cp,
      "Man kann den Scheitelpunkt sehr leicht ablesen : d ist der entgegengesetzte"_cp,
      "Wert des x-Wertes und e ist der y-Wert des Scheitelpunktes."_cp,
      "Die Achse der Parabel verläuft parallel zur y-Achse durch S."_cp},
     76,
     216,
     kVertexFormExample,
     1,
     10,
     27,
     PanelView::Fixed},
}};

} // namespace

Transfer ShowNormalFormTheory(Session& session) {
  return ShowTheoryPages(session, kNormalFormPage);
}

Transfer ShowGeneralFormTheory(Session& session) {
  return ShowTheoryPages(session, kGeneralFormPage);
}

Transfer ShowVertexFormTheory(Session& session) {
  return ShowTheoryPages(session, kVertexFormPage);
}
