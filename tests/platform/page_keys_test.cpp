// The screen's keys as the page reads them: a tab or line feed inside a text
// would shift or split a key on the page.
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

} // namespace
