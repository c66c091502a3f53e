// The printer as Windows's default printer: each document one print job,
// drawn line by line in a monospaced font, 80 columns inside the margins.
#include "platform/printers/page_layout.h"
#include "platform/printers/printers.h"
#include "platform/wide_text.h"

#include <string>
#include <vector>
#include <windows.h>
#include <winspool.h>

namespace platform {

namespace {

constexpr unsigned char kCarriageReturn = '\r';
constexpr unsigned char kLineFeed = '\n';
constexpr unsigned char kFormFeed = '\f';
constexpr wchar_t kFontName[] = L"Courier New";
// A monospaced font's em is about this much higher than its characters are wide.
constexpr int kFontHeightPercentOfWidth = 180;

// Asks twice: the call without a buffer only reports the needed size in characters, and a size of
// 0 means there is no default printer to name.
std::optional<std::wstring> DefaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) {
    return std::nullopt;
  }
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) {
    return std::nullopt;
  }
  // The reported size counts the terminating null, which must not stay in the string: a name of 10
  // characters reports 11 and is cut to 10.
  name.resize(size > 0 ? size - 1 : 0);
  return name;
}

// The values fill PrintablePage by position, so their order must match its fields. Sizes and
// offsets are in device pixels, the last two in pixels per inch.
PrintablePage PageOf(HDC dc) {
  return {GetDeviceCaps(dc, HORZRES),         GetDeviceCaps(dc, VERTRES),
          GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY),
          GetDeviceCaps(dc, PHYSICALWIDTH),   GetDeviceCaps(dc, PHYSICALHEIGHT),
          GetDeviceCaps(dc, LOGPIXELSX),      GetDeviceCaps(dc, LOGPIXELSY)};
}

class QueuePrinter : public PrinterPort {
public:
  // A document still open here is discarded, not printed; only EndDocument completes a job.
  ~QueuePrinter() override { Abort(); }

  std::optional<PrinterFault> BeginDocument(std::string_view title) override {
    // There is one device context for one job, so an earlier document is finished before its
    // handle is overwritten.
    EndDocument();
    const auto name = DefaultPrinterName();
    if (!name) {
      return PrinterFault::NotAnswering;
    }
    dc_ = CreateDCW(L"WINSPOOL", name->c_str(), nullptr, nullptr);
    if (dc_ == nullptr) {
      return PrinterFault::NotAnswering;
    }
    const std::wstring documentName = WideOf(title);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = documentName.c_str();
    if (StartDocW(dc_, &document) <= 0) {
      Abort();
      return PrinterFault::WriteFailed;
    }
    layout_ = LayOutPage(PageOf(dc_));
    // The negative height asks for the em height instead of the cell height: a pitch of 60 pixels
    // gives 60 * 180 / 100 = 108, passed as -108.
    font_ =
        CreateFontW(-(layout_.columnPitch * kFontHeightPercentOfWidth / 100), layout_.columnPitch,
                    0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, kFontName);
    line_.clear();
    row_ = 0;
    // No page is started yet. NextLine starts one when a line arrives, so a page exists only once
    // it has a line.
    pageOpen_ = false;
    return std::nullopt;
  }

  // Text only gathers in line_ until a line feed draws it, so a drawing or page fault shows up at
  // a line or form feed, or in EndDocument.
  std::optional<PrinterFault> Send(unsigned char byte) override {
    if (dc_ == nullptr) {
      return PrinterFault::NotAnswering;
    }
    switch (byte) {
    case kCarriageReturn:
      // Each line is drawn from the left margin anyway, so CR LF moves down just once.
      return std::nullopt;
    case kLineFeed:
      return NextLine();
    case kFormFeed:
      return NextPage();
    default:
      line_ += PrinterUtf8(byte);
      return std::nullopt;
    }
  }

  std::optional<PrinterFault> EndDocument() override {
    if (dc_ == nullptr) {
      return std::nullopt;
    }
    std::optional<PrinterFault> fault;
    // A last line without a line feed is still waiting in line_.
    if (!line_.empty()) {
      fault = NextLine();
    }
    // When that line filled the page, NextLine has already closed it and pageOpen_ is false, so
    // EndPage is not called twice.
    if (!fault && pageOpen_ && EndPage(dc_) <= 0) {
      fault = PrinterFault::WriteFailed;
    }
    pageOpen_ = false;
    if (!fault && EndDoc(dc_) <= 0) {
      fault = PrinterFault::WriteFailed;
    }
    if (fault) {
      AbortDoc(dc_);
    }
    Release();
    return fault;
  }

private:
  // An empty line draws nothing but still opens the page and takes up a row.
  std::optional<PrinterFault> NextLine() {
    if (!pageOpen_) {
      if (StartPage(dc_) <= 0) {
        return PrinterFault::WriteFailed;
      }
      pageOpen_ = true;
      SelectObject(dc_, font_);
      SetTextAlign(dc_, TA_TOP | TA_LEFT);
    }
    const std::wstring text = WideOf(line_);
    line_.clear();
    if (!text.empty()) {
      // Every character at the layout's pitch, whatever the font's own.
      const std::vector<INT> advances(text.size(), layout_.columnPitch);
      ExtTextOutW(dc_, layout_.left, layout_.top + row_ * layout_.linePitch, 0, nullptr,
                  text.c_str(), static_cast<UINT>(text.size()), advances.data());
    }
    // With 60 lines per page, the 60th line closes the page. The next one starts only with another
    // line, so a text that exactly fills a page leaves no blank sheet after it.
    if (++row_ >= layout_.linesPerPage) {
      return NextPage();
    }
    return std::nullopt;
  }

  std::optional<PrinterFault> NextPage() {
    row_ = 0;
    // A form feed right after a full page finds none open and ejects nothing.
    if (!pageOpen_) {
      return std::nullopt;
    }
    pageOpen_ = false;
    return EndPage(dc_) > 0 ? std::nullopt : std::optional(PrinterFault::WriteFailed);
  }

  void Abort() {
    if (dc_ != nullptr) {
      AbortDoc(dc_);
    }
    Release();
  }

  // The context goes first because a font must not be deleted while it is selected into one.
  // Clearing both handles lets this run again without effect.
  void Release() {
    if (dc_ != nullptr) {
      DeleteDC(dc_);
    }
    if (font_ != nullptr) {
      DeleteObject(font_);
    }
    dc_ = nullptr;
    font_ = nullptr;
  }

  // Null means no document is open; Send and EndDocument test this.
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  PageLayout layout_;
  std::string line_;
  // Lines already placed on the current page, so also the zero-based row of the next one.
  int row_ = 0;
  bool pageOpen_ = false;
};

} // namespace

std::unique_ptr<PrinterPort> MakeQueuePrinter(PrinterWait) {
  return std::make_unique<QueuePrinter>();
}

} // namespace platform
