// The printer as the system's default print queue: each document becomes one
// plain-text job, written to the server as it is sent.
#include "platform/printer_port.h"

#include <cups/cups.h>

namespace platform {

namespace {

constexpr const char* kFormat = CUPS_FORMAT_TEXT;

class QueuePrinter : public PrinterPort {
public:
  // Text already sent is completed as a job, not cancelled.
  ~QueuePrinter() override { EndDocument(); }

  std::optional<PrinterFault> BeginDocument(std::string_view title) override {
    EndDocument();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (dest == nullptr) {
      return PrinterFault::NotAnswering;
    }
    // The name is copied because freeing the destination releases it, and later calls still need
    // the queue.
    queue_ = dest->name;
    cupsFreeDests(1, dest);
    const std::string name(title);
    job_ = cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.c_str(), name.c_str(), 0, nullptr);
    if (job_ == 0) {
      return PrinterFault::WriteFailed;
    }
    // The final 1 marks this as the job's only document. Any answer but "continue" means no data
    // can follow, so the job just created is cancelled and job_ is reset to 0.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, name.c_str(), kFormat, 1) !=
        HTTP_STATUS_CONTINUE) {
      cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
      job_ = 0;
      return PrinterFault::WriteFailed;
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> Send(unsigned char byte) override {
    if (job_ == 0) {
      return PrinterFault::NotAnswering;
    }
    // One printer byte can become several UTF-8 bytes, hence the string's own size below.
    const std::string text = PrinterUtf8(byte);
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, text.data(), text.size()) != HTTP_STATUS_CONTINUE) {
      return PrinterFault::WriteFailed;
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> EndDocument() override {
    if (job_ == 0) {
      return std::nullopt;
    }
    // Reset before finishing, so even a failed finish leaves no document open and a second call
    // does nothing.
    job_ = 0;
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str()) != IPP_STATUS_OK) {
      return PrinterFault::WriteFailed;
    }
    return std::nullopt;
  }

private:
  std::string queue_;
  // 0 means no document is open.
  int job_ = 0;
};

} // namespace

std::unique_ptr<PrinterPort> MakeQueuePrinter() {
  return std::make_unique<QueuePrinter>();
}

} // namespace platform
