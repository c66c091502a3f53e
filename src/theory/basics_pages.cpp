// The term quadratic function: y = x², then moved up or down, then stretched
// and mirrored.
#include "platform/codepage.h"
#include "theory/theory.h"
#include "theory/theory_page.h"

namespace {

// There are no guide dots here, since the vertex is the origin itself. The array size is written
// out: a larger number would append default steps, empty texts at row 0, and a smaller one does
// not compile.
constexpr std::array<ExampleStep, 9> kPureSquareExample = {{
    ExampleText{6, kWhite, "y = ƒ(x) = x²"_cp},
    ExampleText{8, kWhite, "Der Scheitelpunkt hat"_cp},
    ExampleText{9, kWhite, "die Koordinaten :"_cp},
    ExampleText{11, kWhite, "x = 0 und y = 0"_cp},
    ExampleText{13, kWhite, "Und die Parabel kann mit"_cp},
    ExampleText{14, kWhite, "einer Schablone schnell"_cp},
    ExampleText{15, kWhite, "eingetragen werden !"_cp},
    ExampleText{17, kWhite, "Die Funktion hat genau"_cp},
    ExampleText{18, kWhite, "eine Nullstelle : x = 0"_cp},
}};

// The steps appear in array order, so the dots follow the text naming the vertex. They count
// pixels from the origin at 20 to the unit, with down positive: y = -4 lies 80 down, and a step of
// 20 sets five dots, at 0, 20, 40, 60 and 80.
constexpr std::array<ExampleStep, 11> kShiftedExample = {{
    ExampleText{6, kWhite, "Beispiel :"_cp},
    ExampleText{8, kWhite, "y = ƒ(x) = x² - 4"_cp},
    ExampleText{10, kWhite, "Der Scheitelpunkt hat"_cp},
    ExampleText{11, kWhite, "die Koordinaten :"_cp},
    ExampleText{12, kYellow, "x = 0 und y = -4"_cp},
    GuideDots{{0, 0}, {0, 80}, 20, kBlue},
    ExampleText{14, kWhite, "Man sucht dann nur den"_cp},
    ExampleText{15, kWhite, "Scheitelpunkt auf und"_cp},
    ExampleText{16, kWhite, "die Parabel kann mit"_cp},
    ExampleText{17, kWhite, "einer Schablone schnell"_cp},
    ExampleText{18, kWhite, "eingetragen werden !"_cp},
}};

// Upward is negative in pixels, so y = 3 becomes -60. The step stays positive all the same,
// because DrawDots works out the direction; four dots result.
constexpr std::array<ExampleStep, 10> kStretchedExample = {{
    ExampleText{6, kWhite, "Beispiel :"_cp},
    ExampleText{8, kWhite, "y = ƒ(x) = -2x² + 3"_cp},
    ExampleText{10, kWhite, "Der Scheitelpunkt hat"_cp},
    ExampleText{11, kWhite, "die Koordinaten :"_cp},
    ExampleText{13, kYellow, "x = 0 und y = 3"_cp},
    GuideDots{{0, 0}, {0, -60}, 20, kBlue},
    ExampleText{15, kWhite, "Da der Faktor k=-2 ist,"_cp},
    ExampleText{16, kWhite, "wird der Graph gestreckt"_cp},
    ExampleText{17, kWhite, "und an der x - Achse"_cp},
    ExampleText{18, kWhite, "gespiegelt !"_cp},
}};

// The three numbers before the view are a, b and c of the plotted curve and must be kept in step
// with the example text by hand: -2, 0, 3 for -2x² + 3. The pages with guide dots use the Fixed
// view, as their offsets are counted for scale 20; the first has none and can follow the current
// scale and grid. The examples are spans over the arrays above, which therefore need static
// storage.
constexpr std::array<TheoryPage, 3> kBasicsPages = {{
    {"Allgemeine Erklärungen zu den quadratischen Funktionen (1) !"_cp,
     {"Viele Zusammenhänge lassen sich mit Funktionen beschreiben.Dabei gibt es"_cp,
      "verschiedene Arten : z.B. simple lineare Funktionen,Potenzfunktionen,"_cp,
      "Exponentialfunktionen,Winkelfunktionen (-> Extras) und eben die hier"_cp,
      "behandelten verschiedenen quadratischen Funktionen."_cp,
      "Die einfachste quadratische Funktion ist y = x².Der Graph dieser Funktion"_cp,
      "ist eine Parabel,deren Scheitelpunkt der Koordinatenursprung ist."_cp},
     76,
     216,
     kPureSquareExample,
     1,
     0,
     0,
     PanelView::CurrentScaleAndGrid},
    {"Allgemeine Erklärungen zu den quadratischen Funktionen (2) !"_cp,
     {"Häufiger gibt es quadratische Funktionen der Form y = x² + q , wobei die"_cp,
      "Zahl q eine beliebige reelle Zahl sein kann.Der Graph dieser Funktionen"_cp,
      "ist auch eine normale Parabel.Diesmal ist jedoch der Scheitelpunkt nach"_cp,
      "oben (wenn q > 0) ,bzw. nach unten (wenn q < 0) verschoben."_cp,
      "Seine Koordinaten lauten also S(0; q) !"_cp,
      "Die Parabelachse fällt genau mit der y-Achse zusammen."_cp},
     76,
     216,
     kShiftedExample,
     1,
     0,
     -4,
     PanelView::Fixed},
    {"Allgemeine Erklärungen zu den quadratischen Funktionen (3) !"_cp,
     {"Schwieriger wird die Sache,wenn sich vor dem x² noch ein Faktor k befindet."_cp,
      "Hier gelten folgende Regeln :"_cp, "wenn k > 1     -> Graph der Funktion ist gestreckt."_cp,
      "wenn 0 < k < 1 -> Graph der Funktion ist gestaucht."_cp,
      "wenn -1< k < 0 -> Graph wird gestaucht und an der x-Achse gespiegelt."_cp,
      "wenn k < -1    -> Graph wird gestreckt und an der x-Achse gespiegelt."_cp},
     76,
     216,
     kStretchedExample,
     -2,
     0,
     3,
     PanelView::Fixed},
}};

} // namespace

// The pages come in array order, so a new one goes where it is to be read.
Transfer ShowBasicsTheory(Session& session) {
  return ShowTheoryPages(session, kBasicsPages);
}
