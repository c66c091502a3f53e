// The screen's keys and F1's list as the page reads them: a tab or line feed
// inside a text would shift or split a key on the page, and an empty line
// is where the page's own keys begin.
#include "platform/codepage.h"
#include "platform/web/page_keys.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(PageKeys, AreOneLineEachInUtf8) {
  const std::vector<platform::CommandKey> keys = {
      {platform::KeyOfChar('d'), "d",
       std::string(
           "Ausdrucken eines Ergebnisblattes\n(Nur in bestimmten Programmteilen möglich !)"_cp),
       true, std::string("Blatt\tdrucken")},
      {platform::key::kLeft, "\x1B", std::string("im Feld\tnach links"), false},
  };
  // A key without few words of its own has its help in the legend.
  EXPECT_EQ(platform::PageKeysText(keys),
            std::to_string(platform::KeyOfChar('d')) +
                "\t1\td\tAusdrucken eines Ergebnisblattes (Nur in bestimmten Programmteilen "
                "möglich !)\tBlatt drucken\n" +
                std::to_string(platform::key::kLeft) +
                "\t0\t←\tim Feld nach links\tim Feld nach links\n");
  EXPECT_EQ(platform::PageKeysText({}), "");
}

TEST(PageKeyList, IsARowALineThePagesKeysAfterAnEmptyOne) {
  platform::KeyList list;
  list.screen = {{"m, Esc", std::string("zurück zum Hauptmenü"_cp)},
                 {"\x1B", std::string("Raster legen,bzw.wieder\nwegnehmen")}};
  list.own = {{"Alt+Enter", "Vollbild"}};
  EXPECT_EQ(platform::PageKeyListText(list), "m, Esc\tzurück zum Hauptmenü\n"
                                             "←\tRaster legen,bzw.wieder wegnehmen\n"
                                             "\n"
                                             "Alt+Enter\tVollbild\n");
  list.own.clear();
  EXPECT_EQ(platform::PageKeyListText(list),
            "m, Esc\tzurück zum Hauptmenü\n←\tRaster legen,bzw.wieder wegnehmen\n\n");
}

} // namespace
