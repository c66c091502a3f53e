// The six quadratic tasks, each with keys from the menu to its graph screen
// and the sheet "d" prints there (UTF-8, CR LF after each line).
#pragma once

#include "support/file_printer_run.h"

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// One row per task. Rows are filled by position and three neighbouring fields are all std::string,
// so swapping two of them still compiles and shows up only as a failing comparison.
struct TaskSheet {
  // Points at a string literal in each row, so the pointer stays valid for the whole run.
  const char* what;
  std::string title; // of its job in a print queue
  // One command per line, and the last line ends in a newline too. The tests append "key d\n"
  // straight to it, so without that newline the last command and the next would run together.
  std::string keys;
  // The whole print, including the blank line at its end. Sheets printed one after another in a
  // single run are compared with these strings simply joined, so nothing may be left out at either
  // edge.
  std::string sheet;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TaskSheet. Without it a failing case would be shown as the raw bytes of the struct.
inline void PrintTo(const TaskSheet& c, std::ostream* out) {
  *out << c.what;
}

// Builds the sheet of the three tasks that look for a function, which differ in what is given and
// in the two result lines. line1 is the normal form and line2 the vertex form of the same
// parabola: zeros 1 and 3 give (x - 1)(x - 3) = x² - 4x + 3, with its vertex at x = 2 and y = -1,
// hence "(x -2)² -1".
inline std::string DeterminationSheet(const std::string& statement, const std::string& line1,
                                      const std::string& line2) {
  // The output is compared character for character, so wording, blanks and the empty entries all
  // count. The final empty entry stands for a blank line that is printed as well.
  return PrinterLines({"Ergebnisausdruck !", "------------------", "", "Aufgabenstellung :",
                       "Gesucht ist die Quadratische Funktion mit der folgenden Eingeschaft :", "",
                       statement, "", "Ergebnis : Die gesucht Funktion lautet : ", line1, line2,
                       ""});
}

// The order is part of the contract: the test that mixes tasks takes index 0 as the vertex form
// and index 3 as the given zeros, so a new row belongs at the end. The expected values can be
// checked by hand. For the vertex form, (x + 2)² + 3 = x² + 4x + 7, and D = (4 / 2)² - 7 = -3, so
// there are no zeros. The number of blanks before a value differs between lines and must be kept
// as it is.
inline const std::vector<TaskSheet>& TaskSheets() {
  // Built on the first call and kept until the program ends, so references to single rows stay
  // valid and no other file's static initialisation has to come first.
  static const std::vector<TaskSheet> sheets = {
      {"VertexForm", "Ergebnisausdruck: Scheitelpunktsform",
       "key Enter\nkey s\ntype 2\nkey Tab\ntype 3\nkey PgDn\n",
       PrinterLines({"Ergebnisausdruck !",
                     "------------------",
                     "",
                     "Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3",
                     "",
                     "Scheitelpunkt : S(-2; 3)",
                     "",
                     "Diskriminante : D = -3",
                     "",
                     "keine Nullstellen,da D < 0 !",
                     "",
                     "Schnittpunkt mit der y-Achse : y =  7",
                     "",
                     "Monotonieverhalten :",
                     "Monotonie : für x < -2 mon.fallend und für x > -2 mon.steigend",
                     "",
                     "Definitionsbereich : alle reellen Zahlen",
                     "Wertebereich : y >=  3",
                     "",
                     "umgewandelt in Normalform : y = ƒ(x) = x² +  4x +  7",
                     ""})},
      {"NormalForm", "Ergebnisausdruck: Normalform",
       "key Enter\nkey n\ntype 2\nkey Tab\ntype 1\nkey PgDn\n",
       PrinterLines({"Ergebnisausdruck !",
                     "------------------",
                     "",
                     "Die Normalform y = ƒ (x) = x² +  2x + 1",
                     "",
                     "Scheitelpunkt : S(-1; 0)",
                     "",
                     "Diskriminante : D =  0",
                     "",
                     "Nullstellen : x = -1 und x = -1",
                     "",
                     "Schnittpunkt mit der y-Achse : y = 1",
                     "",
                     "Monotonieverhalten :",
                     "Monotonie : für x <-1 mon.fallend und für x >-1 mon.steigend",
                     "",
                     "Definitionsbereich : alle reellen Zahlen",
                     "Wertebereich : y >=  0",
                     "",
                     "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 1)² +  0",
                     ""})},
      {"GeneralForm", "Ergebnisausdruck: allgemeine Form",
       "key Enter\nkey a\ntype 1\nkey Tab\ntype -4\nkey Tab\ntype 3\nkey PgDn\n",
       PrinterLines({"Ergebnisausdruck !",
                     "------------------",
                     "",
                     "Die allgemeine Form y = ƒ(x)=  1x² + -4x +  3",
                     "",
                     "Scheitelpunkt : S( 2;-1)",
                     "",
                     "Diskriminante : D =  1",
                     "",
                     "Nullstellen : x =  3 und x =  1",
                     "",
                     "Schnittpunkt mit der y-Achse : y = 3",
                     "",
                     "Monotonieverhalten :",
                     "x <  2 mon.fallend x >  2 mon.steigend",
                     "",
                     "Definitionsbereich : alle reellen Zahlen",
                     "Wertebereich : y >= -1",
                     "",
                     "Die Parabel ist eine Normalparabel und nicht an der x-Achse gespiegelt !",
                     ""})},
      {"FromZeros", "Ergebnisausdruck: Nullstellen vorgegeben",
       "key Right\nkey Down\nkey Enter\ntype 1\nkey Tab\ntype 3\nkey PgDn\n",
       DeterminationSheet("vorgegebene Nullstellen : xo1 = 1 und xo2 = 3",
                          "Funktion in Normalform: y = ƒ(x) = x² + -4x +  3",
                          "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x -2)² -1")},
      {"FromVertex", "Ergebnisausdruck: Scheitelpunkt vorgegeben",
       "key Right\nkey Down\nkey Down\nkey Enter\ntype -1.5\nkey Tab\ntype 2\nkey PgDn\n",
       DeterminationSheet("Koordinaten des Scheitelpunktes S(-1.5; 2) !",
                          "Funktion in Normalform: y = ƒ(x) = x² +  3x +  4.25",
                          "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 1.5)² +  2")},
      {"FromTwoPoints", "Ergebnisausdruck: zwei Punkte vorgegeben",
       "key Right\nkey Down\nkey Down 2\nkey Enter\ntype 0\nkey Tab\ntype 0\nkey Tab\ntype 1\n"
       "key Tab\ntype 5\nkey PgDn\n",
       DeterminationSheet("vorgegebene Zahlenpaare : [ 0; 0 ] und [ 1; 5 ]",
                          "Funktion in Normalform: y = ƒ(x) = x² +  4x +  0",
                          "umgewandelt in Scheitelpunktsform : y = ƒ(x) = (x + 2)² -4")},
  };
  return sheets;
}

} // namespace testing_support
