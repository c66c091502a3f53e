/*
 * Supplies the quadratic tasks' command table and connects it to the shared graph screen runner.
 * ShowQuadraticGraph draws the panel and then enters GraphCommandLoop, which passes the runner a
 * redraw, the restart entry, the table and a description of the graph. What the commands work on
 * lives in the Session.
 */
#include "program/quadratic_graph.h"

#include "platform/codepage.h"
#include "print/result_sheet.h"

namespace {

// The key is handed on because the "s" and "c" rows share this handler.
void Store(Session& s, char key) {
  StoreCommand(s.machine, s.graph, key);
}

// In the order of the key help.
constexpr GraphCommand kQuadraticCommands[] = {
    kMenuCommand,
    kEscCommand,
    kZoomInCommand,
    kZoomOutCommand,
    {'d', "d", "Ausdrucken eines Ergebnisblattes\n(Nur in bestimmten Programmteilen möglich !)"_cp,
     "Ergebnisblatt drucken",
     [](Session& s, char) {
       PrintResultSheet(s.machine.Printer(), s.program.resultTag, s.program.results);
     },
     After::Wait, true},
    kGridCommand,
    {'s', "s", "Speichern der aktuellen Funktion"_cp, "Funktion speichern", Store, After::Wait},
    {'c', "c", "Speicher wieder löschen"_cp, "Speicher löschen"_cp, Store, After::Wait},
    {'z', "z", "gespeicherte Funktion einzeichnen"_cp, "gespeicherte einzeichnen",
     [](Session& s, char) { RecallCommand(s.machine, s.graph); }, After::Wait},
};

} // namespace

std::span<const GraphCommand> QuadraticCommands() {
  return kQuadraticCommands;
}

Transfer GraphCommandLoop(Session& s, Entry restart) {
  return RunGraphScreen(s, {WaitAtContinuePrompt,
                            [&s] { RedrawGraph(s.machine.Graphics(), s.graph); }, restart,
                            kQuadraticCommands, [&s] { return DescribeQuadraticGraph(s.graph); }});
}

// Draws before the loop starts; the loop gets its redraw only as a callback.
Transfer ShowQuadraticGraph(Session& s, const PanelPlace& place, const Parabola& f, Entry restart) {
  DrawQuadraticGraph(s.machine.Graphics(), s.graph, place, f);
  return GraphCommandLoop(s, restart);
}
