// The play-script reader on any text: a script error or steps that the player
// can run, each from a line of the text ("type " alone has no inputs).
#include "platform/headless/play_script.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    platform::PlayScript script(text, "fuzz");
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    int previous = 0;
    while (const auto step = script.Next()) {
      const bool snap = !step->snapName.empty();
      const bool valid = step->line > previous && step->line <= lines && step->times >= 1 &&
                         step->times <= 100000 && (!snap || step->inputs.empty()) &&
                         step->snapName.find('/') == std::string::npos &&
                         (!snap || step->snapName[0] != '.');
      if (!valid) {
        std::abort();
      }
      previous = step->line;
    }
  } catch (const platform::ScriptError& error) {
    if (std::string(error.what()).rfind("fuzz:", 0) != 0) {
      std::abort();
    }
  }
  return 0;
}
