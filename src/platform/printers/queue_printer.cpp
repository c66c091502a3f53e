// The printer as the system's default print queue: each document becomes one
// plain-text job, written to the server as it is sent. The server's library
// is loaded with the first document, so that a run that never prints does
// not load it and its chain.
#include "platform/printers/page_layout.h"
#include "platform/printers/printers.h"

#include <cmath>
#include <cups/cups.h>
#include <dlfcn.h>
#include <exception>
#include <iostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kWaitSliceSeconds = 0.05;
constexpr const char* kFormat = CUPS_FORMAT_TEXT;

// The text filter lays the job out by these options; a queue's own defaults
// (its margins, a wider pitch, wrapping, pages side by side) would break the
// sheet's lines again. Margins all round, and a pitch at which the sheet's
// columns fit between them on the narrowest paper (A4; Letter is wider).
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kNarrowestPaperMm = 210;

std::vector<std::pair<const char*, std::string>> JobOptions() {
  const std::string margin =
      std::to_string(std::lround(kPageMarginMm / kMmPerInch * kPointsPerInch));
  const std::string pitch = std::to_string(static_cast<int>(
      std::ceil(kSheetColumns * kMmPerInch / (kNarrowestPaperMm - 2 * kPageMarginMm))));
  return {{"page-left", margin},   {"page-right", margin}, {"page-top", margin},
          {"page-bottom", margin}, {"cpi", pitch},         {"lpi", "6"},
          {"columns", "1"},        {"number-up", "1"},     {"wrap", "false"},
          {"prettyprint", "false"}};
}

// The functions of the print server's library that printing needs.
struct PrintServerLibrary {
  decltype(&::cupsServer) server;
  decltype(&::ippPort) port;
  decltype(&::cupsEncryption) encryption;
  decltype(&::httpConnect2) connect;
  decltype(&::httpSetTimeout) setTimeout;
  decltype(&::httpClose) close;
  decltype(&::cupsGetNamedDest) getNamedDest;
  decltype(&::cupsFreeDests) freeDests;
  decltype(&::cupsAddOption) addOption;
  decltype(&::cupsFreeOptions) freeOptions;
  decltype(&::cupsCreateJob) createJob;
  decltype(&::cupsStartDocument) startDocument;
  decltype(&::cupsWriteRequestData) writeRequestData;
  decltype(&::cupsFinishDocument) finishDocument;
  decltype(&::cupsCancelJob2) cancelJob;
};

// nullopt after saying on standard error why the library cannot be used.
std::optional<PrintServerLibrary> LoadPrintServerLibrary(const std::string& name) {
  void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::cerr << "cannot load the print server's library: " << ::dlerror() << "\n";
    return std::nullopt;
  }
  PrintServerLibrary library{};
  const char* missing = nullptr;
  const auto find = [&](auto& function, const char* symbol) {
    function =
        reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, symbol));
    if (function == nullptr && missing == nullptr) {
      missing = symbol;
    }
  };
  find(library.server, "cupsServer");
  find(library.port, "ippPort");
  find(library.encryption, "cupsEncryption");
  find(library.connect, "httpConnect2");
  find(library.setTimeout, "httpSetTimeout");
  find(library.close, "httpClose");
  find(library.getNamedDest, "cupsGetNamedDest");
  find(library.freeDests, "cupsFreeDests");
  find(library.addOption, "cupsAddOption");
  find(library.freeOptions, "cupsFreeOptions");
  find(library.createJob, "cupsCreateJob");
  find(library.startDocument, "cupsStartDocument");
  find(library.writeRequestData, "cupsWriteRequestData");
  find(library.finishDocument, "cupsFinishDocument");
  find(library.cancelJob, "cupsCancelJob2");
  if (missing != nullptr) {
    std::cerr << "cannot use the print server's library " << name << ": it has no " << missing
              << "\n";
    ::dlclose(handle);
    return std::nullopt;
  }
  return library;
}

class QueuePrinter : public PrinterPort {
public:
  QueuePrinter(PrinterWait wait, std::string library)
      : wait_(std::move(wait)), libraryName_(std::move(library)) {}
  // Only hangs up: a job left unfinished is dropped by the server.
  ~QueuePrinter() override { Disconnect(); }

  std::optional<PrinterFault> BeginDocument(std::string_view title) override {
    EndDocument();
    if (!cups_) {
      cups_ = LoadPrintServerLibrary(libraryName_);
      if (!cups_) {
        return PrinterFault::NotAnswering;
      }
    }
    const auto limitMs = static_cast<int>(wait_.limit.count());
    http_ = cups_->connect(cups_->server(), cups_->port(), nullptr, AF_UNSPEC, cups_->encryption(),
                           1, limitMs, nullptr);
    if (http_ == nullptr) {
      return PrinterFault::NotAnswering;
    }
    cups_->setTimeout(http_, kWaitSliceSeconds, &QueuePrinter::KeepWaiting, this);
    cups_dest_t* dest = Waiting([&] { return cups_->getNamedDest(http_, nullptr, nullptr); });
    if (dest == nullptr) {
      return Failed(PrinterFault::NotAnswering);
    }
    queue_ = dest->name;
    cups_->freeDests(1, dest);
    const std::string name(title);
    job_ = CreateJob(name);
    if (job_ == 0) {
      return Failed(PrinterFault::WriteFailed);
    }
    const auto started = Waiting([&] {
      return cups_->startDocument(http_, queue_.c_str(), job_, name.c_str(), kFormat, 1);
    });
    if (started != HTTP_STATUS_CONTINUE) {
      cups_->cancelJob(http_, queue_.c_str(), job_, 0);
      return Failed(PrinterFault::WriteFailed);
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> Send(unsigned char byte) override {
    if (job_ == 0) {
      return PrinterFault::NotAnswering;
    }
    const std::string text = PrinterUtf8(byte);
    if (Waiting([&] { return cups_->writeRequestData(http_, text.data(), text.size()); }) !=
        HTTP_STATUS_CONTINUE) {
      return Failed(PrinterFault::WriteFailed);
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> EndDocument() override {
    if (job_ == 0) {
      Disconnect();
      return std::nullopt;
    }
    if (Waiting([&] { return cups_->finishDocument(http_, queue_.c_str()); }) != IPP_STATUS_OK) {
      return Failed(PrinterFault::WriteFailed);
    }
    Disconnect();
    return std::nullopt;
  }

private:
  int CreateJob(const std::string& name) {
    struct Options {
      const PrintServerLibrary& cups;
      int count = 0;
      cups_option_t* list = nullptr;
      ~Options() { cups.freeOptions(count, list); }
    } options{*cups_};
    for (const auto& [option, value] : JobOptions()) {
      options.count = cups_->addOption(option, value.c_str(), options.count, &options.list);
    }
    return Waiting([&] {
      return cups_->createJob(http_, queue_.c_str(), name.c_str(), options.count, options.list);
    });
  }

  // Runs one exchange with the server, which may wait for it up to the limit;
  // what the waiting hook threw is thrown on once the library is out of it.
  template <typename Call> std::invoke_result_t<Call> Waiting(Call call) {
    deadline_ = Clock::now() + wait_.limit;
    timedOut_ = false;
    const auto result = call();
    if (thrown_) {
      Disconnect();
      std::rethrow_exception(std::exchange(thrown_, nullptr));
    }
    return result;
  }

  static int KeepWaiting(http_t*, void* self) {
    return static_cast<QueuePrinter*>(self)->KeepWaiting() ? 1 : 0;
  }
  bool KeepWaiting() {
    if (Clock::now() >= deadline_) {
      timedOut_ = true;
      return false;
    }
    try {
      wait_.meanwhile();
    } catch (...) {
      thrown_ = std::current_exception(); // must not pass through the library
      return false;
    }
    return true;
  }

  // A server that did not answer in time is no printer, whatever the call.
  PrinterFault Failed(PrinterFault fault) {
    Disconnect();
    return timedOut_ ? PrinterFault::NotAnswering : fault;
  }

  void Disconnect() {
    if (http_ != nullptr) {
      cups_->close(http_);
    }
    http_ = nullptr;
    job_ = 0;
  }

  PrinterWait wait_;
  std::string libraryName_;
  std::optional<PrintServerLibrary> cups_;
  http_t* http_ = nullptr;
  std::string queue_;
  int job_ = 0;
  Clock::time_point deadline_;
  bool timedOut_ = false;
  std::exception_ptr thrown_;
};

} // namespace

std::unique_ptr<PrinterPort> MakeQueuePrinter(PrinterWait wait, std::string library) {
  return std::make_unique<QueuePrinter>(std::move(wait), std::move(library));
}

} // namespace platform
