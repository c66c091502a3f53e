/*
 * Holds one GraphState, built at the first call, and a reset of its scale to kStartScale.
 */
#include "graph/graph_view.h"

#include "screen/menu_reset.h"

GraphState& graphState() {
  static GraphState graph;
  return graph;
}

namespace {
const MenuReset kScaleReset{[] { graphState().view.scale = kStartScale; }};
} // namespace
