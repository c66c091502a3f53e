// Play runs of px10 printing on a file of their own, and what it got.
#pragma once

#include "platform/printer_port.h"
#include "support/play_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>

namespace testing_support {

class FilePrinterRun : public testing::Test {
protected:
  void SetUp() override {
    printerFile = std::filesystem::temp_directory_path() /
                  ("px10-printer-" + std::to_string(::getpid()) + "-" + std::to_string(rand()));
  }
  void TearDown() override { std::filesystem::remove(printerFile); }

  PlayResult Run(const std::string& script) {
    return Play("px10", script, "--printer '" + printerFile.string() + "'");
  }
  // What the printer got, as UTF-8.
  std::string Printed() const {
    std::ifstream in(printerFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string utf8;
    for (const char c : bytes.str()) {
      utf8 += platform::PrinterUtf8(static_cast<unsigned char>(c));
    }
    return utf8;
  }

  std::filesystem::path printerFile;
};

// UTF-8 lines as the printer gets them, each ended by CR LF.
inline std::string PrinterLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

} // namespace testing_support
