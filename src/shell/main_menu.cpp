#include "shell/main_menu.h"

#include "platform/codepage.h"
#include "screen/colours.h"
#include "screen/program_state.h"
#include "screen/screen_routines.h"
#include "screen/window.h"
#include "tasks/analysis/analysis_tasks.h"
#include "tasks/determine/determine_tasks.h"
#include "tasks/intersect/intersection_tasks.h"
#include "theory/theory.h"

#include <array>
#include <string>
#include <vector>

namespace {

struct MenuItem {
  std::string_view text; // "^" before the hot key, ":" at the end
  Transfer transfer;     // where choosing it leads
};

struct Pulldown {
  std::string_view title;
  std::vector<MenuItem> items;
};

const std::array<Pulldown, 5> kPulldowns = {{
    {"^Fkt.auswerten",
     {{"^Scheitelpunktsform:", Transfer::To(VertexFormTask)},
      {"^Normalform:", Transfer::To(NormalFormTask)},
      {"^allgemeine Form:", Transfer::To(GeneralFormTask)}}},
    {"^Fkt.ermitteln",
     {{"^Nullstellen sind vorgeben:", Transfer::To(FromZerosTask)},
      {"^Scheitelpunkt ist vorgeben:", Transfer::To(FromVertexTask)},
      {"^Zwei beliebige Paare sind vorgeben:", Transfer::To(FromTwoPointsTask)}}},
    {"^Schnittpunkte",
     {{"^lin.Funktion und quadr.Funktion:", Transfer::To(LineParabolaTask)},
      {"^zwei quadr.Funktionen:", Transfer::To(TwoParabolasTask)}}},
    {"^Theorie",
     {{"^Begriff >Quadratische Funktion<:", Transfer::To(ShowBasicsTheory)},
      {"^Normalform:", Transfer::To(ShowNormalFormTheory)},
      {"^allgemeine Form:", Transfer::To(ShowGeneralFormTheory)},
      {"^Scheitelpunktsform:", Transfer::To(ShowVertexFormTheory)}}},
    {"^Sonstiges",
     {{"^Extras:", Transfer::To(ExtrasMenu)},
      {"^Hilfe:", Transfer::To(KeyHelpScreen)},
      {"^Programm verlassen:", Transfer::Exit(0)}}},
}};

constexpr int kEnterChar = platform::CharCode(platform::key::kEnter);

// Counted from 1; anything off the table (an unused row) comes back to the menu.
Transfer ChosenTransfer(const MenuChoice& choice) {
  const auto pulldown = static_cast<std::size_t>(choice.pulldown - 1);
  const auto item = static_cast<std::size_t>(choice.item - 1);
  if (pulldown >= kPulldowns.size() || item >= kPulldowns[pulldown].items.size()) {
    return Transfer::ToMainMenu();
  }
  return kPulldowns[pulldown].items[item].transfer;
}

} // namespace

void BuildMainMenu(kit::Kit& kit) {
  MenuAppearance look;
  look.barRow = 1;
  look.barAttr = TextAttr(kLightCyan, kBlue);
  look.titleHighlightAttr = TextAttr(kLightRed, kBlue);
  look.titleGap = 3;
  look.frameAttr = TextAttr(kYellow, kBlue);
  look.frameStyle = FrameStyle::Single;
  look.shadowStyle = ShadowStyle::Dark;
  look.itemAttr = TextAttr(kLightCyan, kBlue);
  look.disabledItemAttr = TextAttr(kLightCyan, kBlue);
  look.itemHotKeyAttr = TextAttr(kLightRed, kBlue);
  look.itemHighlightAttr = TextAttr(kLightCyan, kBlack);
  look.frameTitleAttr = TextAttr(kWhite, kLightGrey);
  look.frameTitlePlacement = TitlePlacement::Centred;
  look.lowestRow = 24;
  look.rightmostCol = 80;
  kit.SetMenuAppearance(look);
  kit.MenuBarInit("Parabolx");
  for (const auto& pulldown : kPulldowns) {
    std::string title(pulldown.title);
    std::string items = "{dh[]";
    for (const auto& item : pulldown.items) {
      items += item.text;
    }
    items += "}";
    kit.MenuAdd(title, items);
  }
}

Transfer MainMenu(Session& session) {
  kit::Kit& kit = session.kit;
  ResetInputs(session);
  SetScreen(session.machine, kTextMode, kBlue, kCyan);
  kit.WindowOpen(18, 14, 6, 52, TextAttr(kWhite, kBlue), FrameStyle::Double, ShadowStyle::Dark);
  kit.PrintAt(19, 16, "            Parabolix 1.0"_cp);
  kit.PrintAt(20, 16, "Lernprogramm für Schüler der Sekundarstufe I zum"_cp);
  kit.PrintAt(21, 16, "      Arbeiten mit Quadratischen Funktionen"_cp);
  BuildMainMenu(kit);
  for (;;) {
    kit.MenuBarRun();
    if (kit.LastKeyAscii() != kEnterChar) {
      continue;
    }
    return ChosenTransfer(kit.Choice());
  }
}
