// picture_file SCRIPT OUT: plays SCRIPT through px10 headless and writes to
// OUT the file the picture key saves of the screen the script ends on: the
// bytes the window and the web page must give for it.
#include "platform/picture_file.h"

#include "platform/backend.h"
#include "platform/headless/play_backend.h"
#include "platform/headless/play_script.h"
#include "platform/machine.h"
#include "shell/run_px10.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// The player, and the picture of its screen where its script is used up.
class PictureAtTheEnd : public platform::Backend {
public:
  PictureAtTheEnd(const std::string& script, std::string out)
      : play_(platform::LoadScript(script), "."), out_(std::move(out)) {}
  void AwaitInput(platform::Machine& machine) override {
    try {
      play_.AwaitInput(machine);
    } catch (const platform::ProgramExit& exit) {
      std::ofstream file(out_, std::ios::binary);
      file << platform::PictureFileOf(machine);
      written_ = exit.status == 0 && file.flush();
      throw;
    }
  }
  void Beep(platform::Machine& machine) override { play_.Beep(machine); }
  bool Written() const { return written_; }

private:
  platform::PlayBackend play_;
  std::string out_;
  bool written_ = false;
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: picture_file SCRIPT OUT\n";
    return 2;
  }
  try {
    PictureAtTheEnd backend(argv[1], argv[2]);
    platform::Machine machine(backend);
    try {
      RunPx10(machine);
    } catch (const platform::ProgramExit&) {
    }
    if (!backend.Written()) {
      std::cerr << "picture_file: the script did not end waiting for input, or " << argv[2]
                << " cannot be written\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "picture_file: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
