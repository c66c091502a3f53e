// Our stand-in for the BIOS printer service of the first parallel port: a
// document is begun, sent character by character and finished. Each step
// answers with the fault the printer reports, if any.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PrinterFault {
  NotAnswering, // no printer there
  OutOfPaper,   // the device or disk is full
  WriteFailed,  // any other failed write, or a refused job
};

class PrinterPort {
public:
  virtual ~PrinterPort() = default;
  // The title (UTF-8) names the document where the system lists it, as a
  // print queue its jobs.
  virtual std::optional<PrinterFault> BeginDocument(std::string_view title) = 0;
  // One code-page byte, control bytes (CR, LF) included.
  virtual std::optional<PrinterFault> Send(unsigned char byte) = 0;
  // Also after a fault: what was already sent stays printed.
  virtual std::optional<PrinterFault> EndDocument() = 0;
};

// How long a printer may take nothing before it does not answer, and what the
// program does meanwhile.
struct PrinterWait {
  static constexpr std::chrono::milliseconds kDefaultLimit{10000};
  std::chrono::milliseconds limit = kDefaultLimit;
  // Called every few milliseconds while the printer takes nothing; it may
  // throw (ProgramExit when the window is closed), which ends the document.
  std::function<void()> meanwhile = [] {};
};

// The UTF-8 a plain-text queue gets for a code-page byte: control bytes as
// they are, every other byte as the character the screen shows for it.
std::string PrinterUtf8(unsigned char byte);

// A port with no printer on it: no document is ever taken.
std::unique_ptr<PrinterPort> MakeNoPrinter();

} // namespace platform
