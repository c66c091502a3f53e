#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/window.h"
#include "shell/main_menu.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 10> kHelpLines = {
    ">m<...zurück zum Hauptmenü"_cp,
    ">g<...Vergrößern des Abstandes im Koordinatensystem"_cp,
    ">k<...Verkleinern des Abstandes im Koordinatensystem"_cp,
    ">d<...Ausdrucken eines Ergebnisblattes"_cp,
    "      (Nur in bestimmten Programmteilen möglich !)"_cp,
    ">r<...Raster über Koordinatensystem legen,bzw.wieder"_cp,
    "      wegnehmen"_cp,
    ">s<...Speichern der aktuellen Funktion"_cp,
    ">c<...Speicher wieder löschen"_cp,
    ">z<...gespeicherte Funktion einzeichnen"_cp,
};

constexpr int kFirstRow = 7;

} // namespace

Transfer KeyHelpScreen() {
  KitPopupOpen(5, 5, 14, 73, TextAttr(kWhite, kGreen), FrameStyle::Double, ShadowStyle::Dark);
  KitPopupShow();
  KitPopupTitle(TitlePlacement::Centred, "Die Tastaturbelegung ! "_cp, TextAttr(kWhite, kGreen));
  for (std::size_t i = 0; i < kHelpLines.size(); ++i) {
    KitPrintAt(kFirstRow + static_cast<int>(i), 7, kHelpLines[i]);
  }
  KitButtonWait();
  KitPopupClose();
  return Transfer::ToMainMenu();
}
