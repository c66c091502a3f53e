/*
 * Builds the caption of one column: x comes from the first curve, as all curves share the columns,
 * then each curve adds its y and at most one remark on it. DecimalText writes all the numbers.
 */
#include "graph/trace/trace_caption.h"

#include "display/number_text.h"

#include <string_view>

namespace {

std::string_view TurnText(const TracedCurve& curve, Turn turn) {
  if (curve.vertex) {
    return "Scheitelpunkt";
  }
  // ValueText asks only about a turn that is not None, so what is not high is low here.
  return turn == Turn::High ? "Hochpunkt" : "Tiefpunkt";
}

std::string ValueText(const TracedCurve& curve, const TracePoint& p) {
  if (!p.y) {
    return "kein Wert";
  }
  std::string text = "y = " + DecimalText(*p.y);
  // A point out of view gets its side as the remark, before any zero or turn is looked at.
  if (!p.inView) {
    return text + (*p.y > 0 ? ": oberhalb des Bildes" : ": unterhalb des Bildes");
  }
  if (p.zero && p.turn != Turn::None) {
    return text + ": Nullstelle und " + std::string(TurnText(curve, p.turn));
  }
  if (p.zero) {
    return text + ": Nullstelle";
  }
  if (p.turn != Turn::None) {
    return text + ": " + std::string(TurnText(curve, p.turn));
  }
  return text;
}

} // namespace

std::string DecimalText(double v) {
  std::string text = NumberText(RoundTo(v, 3));
  if (text.front() == ' ') {
    text.erase(0, 1);
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text[point] = ',';
    // A number without a digit before its point gets a zero: "-.25" is "-,25" by now and becomes
    // "-0,25".
    if (point == 0 || text[point - 1] == '-') {
      text.insert(point, "0");
    }
  }
  return text;
}

std::string PointCaption(std::span<const TracedCurve> curves, std::size_t index) {
  std::string text = "x = " + DecimalText(curves.front().points[index].x);
  for (const TracedCurve& curve : curves) {
    text += "; ";
    if (curves.size() > 1) {
      text += std::string(curve.name) + ": ";
    }
    text += ValueText(curve, curve.points[index]);
  }
  return text;
}
