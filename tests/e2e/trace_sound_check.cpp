// Reads what SDL's disk audio driver wrote while the window traced a curve
// (16-bit stereo at 44100 Hz) and checks it against the curve: silence where
// the curve is outside the view, the pitch where it is in view.
//   trace_sound_check FILE sweep   y = x² - 4 swept at scale 20
//   trace_sound_check FILE step HZ  one step's tone at HZ
// Each check it fails is a line on standard error and status 1.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100;
constexpr double kWindowMs = 40;

int failures = 0;

void Check(bool good, const std::string& what) {
  if (!good) {
    std::fprintf(stderr, "%s\n", what.c_str());
    ++failures;
  }
}

// Left and right added, as a listener hears them together.
std::vector<double> Mono(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<double> mono;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    const auto sample = [&](std::size_t at) {
      return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                       static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    };
    mono.push_back((sample(i) + sample(i + 2)) / 32768.0);
  }
  return mono;
}

struct Window {
  double rms;
  double hz; // from the zero crossings
};

Window Measure(const std::vector<double>& mono, double fromMs, double toMs) {
  const auto first = static_cast<std::size_t>(fromMs * kRate / 1000);
  const auto last = std::min(mono.size(), static_cast<std::size_t>(toMs * kRate / 1000));
  double sum = 0;
  int crossings = 0;
  for (std::size_t i = first; i < last; ++i) {
    sum += mono[i] * mono[i];
    if (i > first && (mono[i - 1] < 0) != (mono[i] < 0)) {
      ++crossings;
    }
  }
  const double n = last > first ? static_cast<double>(last - first) : 1;
  return {std::sqrt(sum / n), crossings / 2.0 / (n / kRate)};
}

double PitchOfParabola(double ms) {
  const double x = -9 + 18 * ms / 3000;
  const double pixelsAbove = 20 * (x * x - 4);
  return 200 * std::exp2(3 * (pixelsAbove + 140) / 280);
}

void CheckSweep(const std::vector<double>& mono) {
  Check(mono.size() >= 3000 * kRate / 1000, "the sweep lasts less than 3 s");
  // In view for |x| <= 3.3: from 950 ms to 2050 ms; the edges knock 70 ms.
  for (double ms = 0; ms + kWindowMs <= 900; ms += kWindowMs) {
    Check(Measure(mono, ms, ms + kWindowMs).rms < 1e-4, "sound at " + std::to_string(ms) +
                                                            " ms, where the curve is above the view");
  }
  for (double ms = 2160; ms + kWindowMs <= 3000; ms += kWindowMs) {
    Check(Measure(mono, ms, ms + kWindowMs).rms < 1e-4, "sound at " + std::to_string(ms) +
                                                            " ms, where the curve is above the view");
  }
  // Away from the marks (edges, the zeros at x = -2 and 2, the vertex) the
  // tone alone, at the pitch of its point.
  const double marks[] = {950, 1166.7, 1500, 1833.3, 2050};
  double lowest = 1e9;
  double lowestAt = 0;
  int measured = 0;
  for (double ms = 960; ms + kWindowMs <= 2040; ms += kWindowMs / 2) {
    bool nearMark = false;
    for (const double mark : marks) {
      nearMark = nearMark || (ms + kWindowMs > mark - 5 && ms < mark + 130);
    }
    const Window w = Measure(mono, ms, ms + kWindowMs);
    Check(w.rms > 0.05, "silence at " + std::to_string(ms) + " ms, where the curve is in view");
    if (nearMark) {
      continue;
    }
    ++measured;
    const double want = PitchOfParabola(ms + kWindowMs / 2);
    Check(std::fabs(w.hz / want - 1) < 0.08, "at " + std::to_string(ms) + " ms " +
                                                 std::to_string(w.hz) + " Hz, not " +
                                                 std::to_string(want));
    if (w.hz < lowest) {
      lowest = w.hz;
      lowestAt = ms;
    }
  }
  Check(measured >= 12, "too few windows away from the marks");
  // Falling to the vertex, rising after it.
  Check(lowestAt > 1300 && lowestAt < 1700, "the lowest pitch is not near the vertex");
  Check(Measure(mono, 1000, 1040).hz > 2 * lowest, "the pitch does not fall to the vertex");
  Check(Measure(mono, 1960, 2000).hz > 2 * lowest, "the pitch does not rise after the vertex");
}

void CheckStep(const std::vector<double>& mono, double hz) {
  const Window tone = Measure(mono, 10, 170);
  Check(tone.rms > 0.05, "the step is silent");
  Check(std::fabs(tone.hz / hz - 1) < 0.05,
        "the step sounds " + std::to_string(tone.hz) + " Hz, not " + std::to_string(hz));
  Check(Measure(mono, 200, 400).rms < 1e-4, "the step lasts beyond 180 ms");
}

} // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 2 ? argv[2] : "";
  if (argc < 3 || (kind == "step" && argc < 4) || (kind != "step" && kind != "sweep")) {
    std::fprintf(stderr, "usage: trace_sound_check FILE sweep | FILE step HZ\n");
    return 2;
  }
  const std::vector<double> mono = Mono(argv[1]);
  if (kind == "sweep") {
    CheckSweep(mono);
  } else {
    CheckStep(mono, std::stod(argv[3]));
  }
  std::printf("%s: %zu frames, %d failed checks\n", kind.c_str(), mono.size(), failures);
  return failures == 0 ? 0 : 1;
}
