// What a screen reader is given to say for the screen's text: the maths in
// words a German speech synthesiser reads right (espeak-ng drops <, >, ², a
// leading minus and ƒ, and reads ".414" as four hundred and fourteen).
#include "platform/web/spoken_text.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

// One line as it stands on the screen and the exact sentence expected for it. Both views point to
// string literals, which live as long as the program, so the table can be constexpr.
struct Spoken {
  std::string_view screen;
  // Compared character by character: spaces, commas and capitals count, not only the words.
  std::string_view said;
};

// Many rows pair a sign with another use of it, so a change to one rule should be checked against
// the whole table. "<" is "kleiner als" in "D < 0" but vanishes as a quote in
// ">Scheitelpunktsform<". Brackets are spoken when a power belongs to them, as in "(x + 2)²", but
// become "von" after f and after a point's name. Square brackets go around a pair of numbers and
// stay around words. A point before digits becomes "0,", while "3.Grades" keeps its point and
// gains a space. The hyphen of "x - Achse" is silent, the one in "16 - 19" is "minus".
constexpr Spoken kSpoken[] = {
    // Signs and numbers.
    {"x01 =  .414", "x01 gleich 0,414"},
    {"x02 = -2.414", "x02 gleich minus 2,414"},
    {"D < 0", "D kleiner als 0"},
    {"keine , da D < 0 !", "keine, da D kleiner als 0!"},
    {"y >=  3", "y größer oder gleich 3"},
    {"Wertebereich : -.5 <= y <=  .5",
     "Wertebereich: minus 0,5 kleiner oder gleich y kleiner oder gleich 0,5"},
    {"a (a <> 0), b und c", "a (a ungleich 0), b und c"},
    {"für x < -2 mon.fallend und für x > -2 mon.steigend",
     "für x kleiner als minus 2 monoton fallend und für x größer als minus 2 monoton steigend"},
    {"-p/2 = -1,75", "minus p durch 2 gleich minus 1,75"},
    {"-D   = 3", "minus D gleich 3"},
    {"= 16 - 19", "gleich 16 minus 19"},
    {"Die Normalform y = ƒ (x) = x² +  1E+200x + 1",
     "Die Normalform y gleich f von x gleich x Quadrat plus 1 mal 10 hoch 200 x plus 1"},
    {"wenn -1< k < 0 -> Graph wird gestaucht",
     "wenn minus 1 kleiner als k kleiner als 0, Graph wird gestaucht"},
    // Formulas: powers, functions, products.
    {"Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3",
     "Die Scheitelpunktsform y gleich f von x gleich Klammer auf x plus 2 Klammer zu Quadrat plus "
     "3"},
    {"D    = (-8)²/4 -19", "D gleich Klammer auf minus 8 Klammer zu Quadrat durch 4 minus 19"},
    {"Die kubische Funktion y = ƒ(x) =  1* x³ +-6* x² + 11x +-6 !",
     "Die kubische Funktion y gleich f von x gleich 1 mal x hoch 3 plus minus 6 mal x Quadrat plus "
     "11 x plus minus 6!"},
    {"Die Potenzfunktion y = ƒ(x) =  1* x^  .5",
     "Die Potenzfunktion y gleich f von x gleich 1 mal x hoch 0,5"},
    {"Die Funktion y = ƒ(x) =  2·tan( 3x) !",
     "Die Funktion y gleich f von x gleich 2 mal Tangens von 3 x!"},
    {"Die Funktion y = ƒ(x) =-2 cos( .5x) !",
     "Die Funktion y gleich f von x gleich minus 2 Kosinus von 0,5 x!"},
    {"Die Funktion y = ƒ(x) = tanx !", "Die Funktion y gleich f von x gleich Tangens x!"},
    {"y'= x² + 3,5x + 1,5", "y Strich gleich x Quadrat plus 3,5 x plus 1,5"},
    {"gestaucht (für │a│ < 1)", "gestaucht (für Betrag von a kleiner als 1)"},
    // Points and pairs.
    {"S(-1 ;-2 )", "S von minus 1 und minus 2"},
    {"Schnittpunkte : S1( 1 ; 1 ) , S2(-1 ; 1 )",
     "Schnittpunkte: S1 von 1 und 1, S2 von minus 1 und 1"},
    {"Daraus folgt -> S(4;3) !", "Daraus folgt, S von 4 und 3!"},
    {"vorgegebene Zahlenpaare : [ 3; 7 ] und [ 4; 7 ]",
     "vorgegebene Zahlenpaare: 3 und 7, und 4 und 7"},
    {"xo1=  3           xo2=  1", "x01 gleich 3 x02 gleich 1"},
    // Words: the quoting of names and keys, abbreviations, hyphens, degrees, gaps.
    {"Unterprogramm >Scheitelpunktsform<", "Unterprogramm Scheitelpunktsform"},
    {"Funktion ist gespeichert !                 >Weiter nach Tastendruck<",
     "Funktion ist gespeichert! Weiter nach Tastendruck"},
    {">g<...Vergrößern des Abstandes im Koordinatensystem",
     "g: Vergrößern des Abstandes im Koordinatensystem"},
    {"Parabolx   Fkt.auswerten   Fkt.ermitteln", "Parabolx Funktion auswerten Funktion ermitteln"},
    {"Def.-Bereich : alle reellen Zahlen [außer unger.Vielfachen von .5236 ]",
     "Definitionsbereich: alle reellen Zahlen [außer ungeraden Vielfachen von 0,5236 ]"},
    {"Nullstellen : alle Vielfachen von  1.0472 [ bzw.von 60 ° ]",
     "Nullstellen: alle Vielfachen von 1,0472 [ beziehungsweise von 60 Grad ]"},
    {"Schnittpunkt mit y-Achse : y = -3", "Schnittpunkt mit y-Achse: y gleich minus 3"},
    {"und an der x - Achse", "und an der x Achse"},
    {"y :    --      --      0", "y: kein Wert kein Wert 0"},
    {"Funktionen 3.Grades", "Funktionen 3. Grades"},
    {"Exponentialfunktionen,Winkelfunktionen (-> Extras)",
     "Exponentialfunktionen,Winkelfunktionen (, Extras)"},
    {"Eingabe e = leer", "Eingabe e gleich leer"},
    {"", ""},
};

// Each row goes through SpokenText alone, so a row has to carry all the context its reading needs:
// whether "S(4;3)" is a point or "ƒ(x)" a function is decided within that one line. The empty row
// at the end checks that an empty line stays silent.
TEST(SpokenText, SaysTheMathsInWords) {
  for (const Spoken& row : kSpoken) {
    // EXPECT lets the loop go on after a failure, so one run shows every reading that a changed
    // rule has altered; the screen text names the row, as the loop gives no other hint.
    EXPECT_EQ(platform::SpokenText(row.screen), row.said) << row.screen;
  }
}

} // namespace
