#include "tasks/analysis/analysis_screen.h"

#include "display/line_pieces.h"
#include "graph/coordinate_system.h"
#include "graph/graph_commands.h"
#include "graph/graph_view.h"
#include "platform/codepage.h"
#include "screen/program_state.h"

void WriteDiscriminant(int row, double value) {
  PrintLineAt(row, kResultColumn, {"Diskriminante : "_cp});
  PrintLineAt(row + 1, kResultColumn, {"D = "_cp, value});
  state().results.sheetDiscriminant = JoinLine({"Diskriminante : D = "_cp, value});
}

void WriteDomain(int row) {
  PrintLineAt(row, kResultColumn, {"Definitionsbereich :"_cp});
  PrintLineAt(row + 1, kResultColumn, {"alle reellen Zahlen"_cp});
  state().results.sheetDomain = "Definitionsbereich : alle reellen Zahlen"_cp;
}

void DrawAnalysisGraph(int originY) {
  DrawGraphPanel(420, originY, 1);
  PlotParabola(graphState().view, graphState().cur);
}
