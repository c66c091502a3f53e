/*
 * Maps each curve once into one point per pixel column, then loops on keys: a walking key moves
 * one column index that all curves share, and crosses, caption and sound are made anew from that
 * index. The mapping is done before the loop, so walking computes no curve values. The walk knows
 * just the scale and the range, while the screen object undoes its own changes when it goes out of
 * scope, so every return from the loop restores the picture.
 */
#include "graph/trace/graph_trace.h"

#include "graph/coordinate_system.h"
#include "graph/trace/trace_caption.h"
#include "graph/trace/trace_cross.h"
#include "graph/trace/trace_sound.h"
#include "platform/codepage.h"
#include "screen/kit/shown_keys.h"
#include "screen/screen_routines.h"

#include <algorithm>
#include <cstddef>

namespace {

namespace k = platform::key;

std::string Joined(std::string_view a, std::string_view b) {
  return std::string(a) + std::string(b);
}

// Where the trace stands: a column of the trace range, by its index.
class TraceWalk {
public:
  explicit TraceWalk(const GraphView& view)
      : scale_(view.scale), range_(TraceRangeOf(view.scale)) {}

  // Points are stored from range_.first on, so with a range of -180 to 180 the origin's column 0
  // has index 180. Walk keeps the column inside the range, which keeps this index valid for every
  // traced curve.
  std::size_t Index() const { return static_cast<std::size_t>(column_ - range_.first); }
  // Acts on a key that walks; false for any other.
  bool Walk(platform::KeyCode key) {
    // A walking key counts as handled even at the end of the range, where the column stays and its
    // point sounds again.
    switch (key) {
    case k::kLeft:
      // The next tick to the left, or the plot's end.
      column_ = std::max(range_.first, Below(column_));
      return true;
    case k::kRight:
      // The smallest tick right of the column, by mirroring Below: at scale 20, column 5 asks for
      // Below(-5) = -20 and goes to 20.
      column_ = std::min(range_.last, -Below(-column_));
      return true;
    case k::kShiftLeft:
      column_ = std::max(range_.first, column_ - 1);
      return true;
    case k::kShiftRight:
      column_ = std::min(range_.last, column_ + 1);
      return true;
    case k::kHome:
      column_ = range_.first;
      return true;
    case k::kEnd:
      column_ = range_.last;
      return true;
    default:
      return false;
    }
  }

private:
  // The largest tick left of the column.
  int Below(int column) const {
    // Integer division cuts towards zero, so each side of the origin needs its own formula; both
    // leave a tick the column already stands on. At scale 20, column 25 gives 24/20 = 1, so 20;
    // column 20 gives 19/20 = 0; column 0 gives -20/20 = -1, so -20.
    const int ticks = column > 0 ? (column - 1) / scale_ : (column - scale_) / scale_;
    return ticks * scale_;
  }

  int scale_;
  TraceRange range_;
  int column_ = 0; // the origin's
};

// Where the cross marks a point: on it, or where it left the view, on the
// plot's top or bottom edge; nowhere without a value.
std::optional<Pixel> CrossPlace(const GraphView& view, const TracePoint& p) {
  if (!p.y) {
    return std::nullopt;
  }
  // One pixel inside the plot limit, converted to units because y is clamped before PixelOf maps
  // it.
  const double limit = (kPlotLimitY - 1) / view.scale;
  return PixelOf(view, p.x, std::clamp(*p.y, -limit, limit));
}

// While the trace runs: its keys offered, the cross on the picture, the
// caption shown; once it ends, the picture as it was, no caption, no sound.
class TraceOnScreen {
public:
  // The cross picks its colour here, while the picture holds no cross yet. The view is kept by
  // reference and the curves as a span, so both must outlive this object.
  TraceOnScreen(platform::Machine& pc, const GraphView& view, std::span<const TracedCurve> curves)
      : pc_(pc), view_(view), curves_(curves), keys_(pc, TraceKeys()), cross_(pc.Graphics()) {}
  ~TraceOnScreen() {
    cross_.Remove(pc_.Graphics());
    pc_.SetCaption("");
    pc_.Play({});
  }
  // A copy would take the same crosses away a second time.
  TraceOnScreen(const TraceOnScreen&) = delete;
  TraceOnScreen& operator=(const TraceOnScreen&) = delete;

  // The index must lie within the points of every curve. The old crosses go first, so that the new
  // ones save pixels of the picture and not of the last cross.
  void Show(std::size_t index, const platform::Sound& sound) {
    cross_.Remove(pc_.Graphics());
    for (const TracedCurve& curve : curves_) {
      if (const auto at = CrossPlace(view_, curve.points[index])) {
        cross_.Draw(pc_.Graphics(), *at);
      }
    }
    std::string caption = PointCaption(curves_, index);
    // Announced before the move below, after which the caption's text can no longer be relied on.
    pc_.Announce(caption);
    pc_.SetCaption(std::move(caption));
    pc_.Play(sound);
  }

private:
  platform::Machine& pc_;
  const GraphView& view_;
  std::span<const TracedCurve> curves_;
  kit::ShownKeys keys_;
  TraceCross cross_;
};

} // namespace

platform::CommandKey TraceStartKey() {
  return {kTraceKey, "Alt+T", std::string("Kurve hören und Punkt für Punkt abtasten"_cp), false,
          std::string("Kurve hören"_cp)};
}

std::vector<platform::CommandKey> TraceKeys() {
  const auto row = [](platform::KeyCode key, std::string label, std::string_view help,
                      std::string_view brief) {
    return platform::CommandKey{key, std::move(label), std::string(help), false,
                                std::string(brief)};
  };
  return {
      row(k::kLeft, std::string(kit::kArrowLeft), "einen Teilstrich nach links",
          "Teilstrich links"),
      row(k::kRight, std::string(kit::kArrowRight), "einen Teilstrich nach rechts",
          "Teilstrich rechts"),
      row(k::kShiftLeft, Joined("Shift+", kit::kArrowLeft), "eine Pixelspalte nach links",
          "Pixel links"),
      row(k::kShiftRight, Joined("Shift+", kit::kArrowRight), "eine Pixelspalte nach rechts",
          "Pixel rechts"),
      row(k::kHome, "Pos1", "an den linken Rand", "linker Rand"),
      row(k::kEnd, "Ende", "an den rechten Rand", "rechter Rand"),
      row(platform::KeyOfChar('h'), "h", "die Kurve noch einmal hören"_cp, "noch einmal hören"_cp),
      row(k::kEsc, "Esc", "Abtasten beenden", "beenden"),
      row(kTraceKey, "Alt+T", "Abtasten beenden", "beenden"),
  };
}

std::optional<std::string> RunTrace(platform::Machine& pc, const GraphView& view,
                                    std::span<const TraceCurve> curves) {
  // The curves must not be empty, as PointCaption takes x from the first. The vector stands before
  // the screen object, which keeps a span of it and is therefore destroyed first.
  std::vector<TracedCurve> traced;
  for (const TraceCurve& curve : curves) {
    traced.push_back(TracedCurveOf(view, curve));
  }
  TraceWalk walk(view);
  TraceOnScreen screen(pc, view, traced);
  screen.Show(walk.Index(), SweepSound(view, traced));
  for (;;) {
    const platform::KeyCode key = pc.WaitKeyWithShift();
    if (walk.Walk(key)) {
      screen.Show(walk.Index(), StepSound(view, traced, walk.Index()));
    } else if (key == platform::KeyOfChar('h') || key == platform::KeyOfChar('H')) {
      screen.Show(walk.Index(), SweepSound(view, traced));
    } else if (key == k::kEsc || key == kTraceKey) {
      return std::nullopt;
    } else {
      // The screen object is destroyed on the way out, so the picture is restored before the
      // caller acts on this key.
      return KeyText(key);
    }
  }
}
