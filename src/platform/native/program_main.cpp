/*
 * Runs a program from its command line: the options are read, a backend is chosen, and the program
 * runs on a machine joined to that backend and a printer. With a script the input is played
 * headless and snapshots go to the out folder; otherwise a window opens. The exit status is the
 * program's own, 2 for a bad command line, script or out folder, and 1 for other exceptions.
 */
#include "platform/program_main.h"

#include "platform/file_names.h"
#include "platform/headless/play_backend.h"
#include "platform/machine.h"
#include "platform/native/command_line.h"
#include "platform/native/parent_console.h"
#include "platform/printers/printers.h"
#include "platform/window/backend.h"
#include "platform/window/picture_area.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#ifndef PX10_VERSION
// Stands in when the build defines no version.
#define PX10_VERSION "unknown"
#endif

namespace platform {

namespace {

// The values here are the defaults; an option given twice keeps the later one.
struct Options {
  std::optional<std::string> script;
  std::string outDir = ".";
  std::optional<std::string> printerPath;
  std::chrono::milliseconds printerLimit = PrinterWait::kDefaultLimit;
  int windowStep = 0; // the largest that fits
  bool help = false;
  bool version = false;
};

// Goes to standard output for --help and to standard error after a mistake. Printer and drive
// options appear under the same conditions under which ParseOptions accepts them. The 10 seconds
// are plain text, while kDefaultLimit sets the actual limit, so the two belong together.
void PrintUsage(std::ostream& out, const ProgramInfo& program) {
  out << "Usage: " << program.name << " [--scale N] [--play SCRIPT [--out DIR]]"
      << (program.prints ? " [--printer PATH] [--printer-timeout SECONDS]" : "")
      << (program.mapDrive ? " [--drive LETTER=DIR]..." : "") << "\n"
      << program.description << "\n\n"
      << "  (no options)     open the program in a window\n"
      << "  --scale N        open the window at N times 640x480 (1 to " << kLargestStep << ";\n"
      << "                   default: the largest that fits the desktop)\n"
      << "  --play SCRIPT    run headless, taking the input from SCRIPT\n"
      << "  --out DIR        where --play writes its snapshots (default: .)\n";
  if (program.prints) {
    out << "  --printer PATH   print by appending to PATH, a file or a printer device\n"
        << "                   (default: the system's default print queue)\n"
        << "  --printer-timeout SECONDS\n"
        << "                   a printer that takes nothing so long does not answer\n"
        << "                   (default: 10)\n";
  }
  if (program.mapDrive) {
    out << "  --drive L=DIR    drive letter L stands for the folder DIR (repeatable)\n";
  }
  out << "  --help           show this help\n"
      << "  --version        show the version\n";
}

// Seconds with decimals, more than 0 and at most a day.
std::optional<std::chrono::milliseconds> ParseSeconds(std::string_view text) {
  double seconds = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The text must be used up, so "5s" fails. !(seconds > 0) also turns away NaN, which from_chars
  // can read and which a plain <= 0 would let through.
  if (ec != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 86400) {
    return std::nullopt;
  }
  // "2.5" gives 2500 ms. A tiny value such as 0.0001 would round to 0 and is raised to 1 ms.
  return std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000)));
}

// A whole step of the window, 1 to kLargestStep.
std::optional<int> ParseStep(std::string_view text) {
  int step = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), step);
  // Text left over is an error, so "2x" is refused rather than read as 2.
  if (ec != std::errc() || end != text.data() + text.size() || step < 1 || step > kLargestStep) {
    return std::nullopt;
  }
  return step;
}

// Returns the options, or nullopt after reporting a usage error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args,
                                    const ProgramInfo& program) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Tested first in each condition below, as args[i + 1] exists only then. An option without its
    // value thus ends in the error branch.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--play" && hasValue) {
      options.script = args[++i];
    } else if (arg == "--scale" && hasValue && ParseStep(args[i + 1])) {
      options.windowStep = *ParseStep(args[++i]);
    } else if (arg == "--out" && hasValue) {
      options.outDir = args[++i];
    } else if (arg == "--printer" && hasValue && program.prints) {
      options.printerPath = args[++i];
    } else if (arg == "--printer-timeout" && hasValue && program.prints &&
               ParseSeconds(args[i + 1])) {
      options.printerLimit = *ParseSeconds(args[++i]);
    } else if (arg == "--drive" && hasValue && program.mapDrive && program.mapDrive(args[i + 1])) {
      ++i;
    } else {
      std::cerr << program.name << ": unknown or incomplete option '" << arg << "'\n";
      PrintUsage(std::cerr, program);
      return std::nullopt;
    }
  }
  return options;
}

// The backend must outlive the call, as the machine keeps a pointer to it. The printer in turn
// belongs to the machine.
int RunOn(Backend& backend, const Options& options, const ProgramInfo& program) {
  Machine machine(backend);
  // While a printer keeps the program waiting, this callback gives the backend its turn. It holds
  // the machine by reference, which works because the printer that uses it is destroyed with the
  // machine.
  PrinterWait wait{options.printerLimit, [&] { backend.WhileWaiting(machine); }};
  machine.ConnectPrinter(options.printerPath
                             ? MakeFilePrinter(*options.printerPath, std::move(wait))
                             : MakeQueuePrinter(std::move(wait)));
  try {
    return program.run(machine);
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}

// Creates the out folder if need be; what makes it unusable, or "".
std::string PrepareOutDir(const std::string& dir) {
  namespace fs = std::filesystem;
  if (dir.empty()) {
    return "--out needs a folder name";
  }
  const fs::path folder = PathOfUtf8(dir);
  std::error_code error;
  // The calls with an error code report instead of throwing, so problems come back as text for the
  // caller.
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
    return "--out '" + dir + "' is not a folder";
  }
  // Creates missing parents too; a folder that exists already is no error.
  fs::create_directories(folder, error);
  if (error) {
    return "cannot create the folder '" + dir + "': " + error.message();
  }
  // Trying is the only sure test: permissions say nothing for root or on a
  // read-only file system. The probe's name is one no file has.
  fs::path probe;
  std::mt19937_64 random{std::random_device{}()};
  do {
    probe = folder / (".px10-probe-" + std::to_string(random()));
  } while (fs::exists(probe, error));
  std::ofstream written(probe, std::ios::binary);
  written << 'p';
  // Closing forces the byte out, so a full disk shows in fail(). The probe is removed before the
  // result is looked at, and the stream keeps its state until then.
  written.close();
  fs::remove(probe, error);
  return written.fail() ? "cannot write into the folder '" + dir + "'" : "";
}

} // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& program) {
  // Comes first so that usage errors and --help already reach the console, and is destroyed last,
  // after the messages of the handlers below.
  const ParentConsole console;
  const auto options = ParseOptions(CommandLineArguments(argc, argv), program);
  if (!options) {
    return 2;
  }
  // Looked at only after all options were read, so a mistake elsewhere on the line wins over
  // --help. With both, --help comes before --version.
  if (options->help) {
    PrintUsage(std::cout, program);
    return 0;
  }
  if (options->version) {
    std::cout << program.name << " " << PX10_VERSION << "\n";
    return 0;
  }
  try {
    if (options->script) {
      // Loaded before the folder is prepared, so a script that fails to load leaves no new folder
      // behind.
      auto script = LoadScript(*options->script);
      if (const std::string problem = PrepareOutDir(options->outDir); !problem.empty()) {
        std::cerr << program.name << ": " << problem << "\n";
        return 2;
      }
      PlayBackend backend(std::move(script), options->outDir);
      return RunOn(backend, *options, program);
    }
    WindowBackend backend(options->windowStep, program.title);
    return RunOn(backend, *options, program);
  } catch (const ScriptError& error) {
    std::cerr << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << program.name << ": " << error.what() << "\n";
    return 1;
  }
}

} // namespace platform
