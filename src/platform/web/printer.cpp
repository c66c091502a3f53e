/*
 * Gathers a document byte by byte and hands it to the sink in one call when it ends. Beginning a
 * document drops text left from one that was not ended.
 */
#include "platform/web/printer.h"

#include "platform/codepage.h"

namespace platform {

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;

class BrowserPrinter : public PrinterPort {
public:
  explicit BrowserPrinter(SheetSink sink) : sink_(std::move(sink)) {}

  std::optional<PrinterFault> BeginDocument(std::string_view title) override {
    title_ = ToUtf8(title);
    text_.clear();
    begun_ = true;
    return std::nullopt;
  }

  std::optional<PrinterFault> Send(unsigned char byte) override {
    // A text line ends with the line feed alone.
    if (byte != kCarriageReturn) {
      text_ += PrinterUtf8(byte);
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> EndDocument() override {
    if (begun_) {
      // Cleared before the sink runs, so a second end without a new begin hands nothing over; a
      // begun document without bytes still goes out.
      begun_ = false;
      sink_(title_, text_);
    }
    return std::nullopt;
  }

private:
  SheetSink sink_;
  std::string title_;
  std::string text_;
  bool begun_ = false;
};

} // namespace

std::unique_ptr<PrinterPort> MakeBrowserPrinter(SheetSink sink) {
  return std::make_unique<BrowserPrinter>(std::move(sink));
}

} // namespace platform
