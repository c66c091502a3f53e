/*
 * Checks how the screen becomes text and spoken lines for people who cannot see it. The tests draw
 * on a Machine and pass it to one ScreenReader, whose Read returns the rows as UTF-8, a label,
 * spoken forms and the news. The reader remembers what it saw, so news depends on the reads before
 * it. A Read whose result is dropped sets the starting point for the next one, and its place in a
 * test matters.
 */
#include "platform/codepage.h"
#include "platform/web/screen_reading.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::ScreenMode;
using Lines = std::vector<std::string>;

// Nothing here should wait for input; a wait would end the test with an exception.
class NoInput : public platform::Backend {
public:
  void AwaitInput(platform::Machine&) override { throw platform::ProgramExit{0}; }
  void Beep(platform::Machine&) override {}
};

// The high half of an attribute is the background and the low half the text colour, so the three
// kinds of cell differ in background: 7, 1 and 3.
constexpr std::uint8_t kDialog = 0x70;
constexpr std::uint8_t kActiveField = 0x1F;
constexpr std::uint8_t kOtherField = 0x30;

class ScreenReading : public testing::Test {
protected:
  // Puts one byte in each cell without wrapping, so the text must already be in the screen's code
  // page. That is why texts with frames or umlauts carry the _cp suffix.
  void Write(int row, int col, std::string_view text, std::uint8_t attr = kDialog) {
    for (const char c : text) {
      machine.Text().Put(row, col++, {static_cast<unsigned char>(c), attr});
    }
  }

  // A framed dialog with two fields, the cursor in the first.
  void OpenDialog() {
    machine.SetMode(ScreenMode::Text, 1, 3);
    Write(3, 7, "╔═══ Unterprogramm >Scheitelpunktsform< ═══╗"_cp);
    Write(4, 7, "║ Gib nun bitte d und e ein !              ║"_cp);
    Write(5, 7, "║ d =          e =                         ║"_cp);
    // The fields lie over blanks of the row just written and hold nothing but blanks themselves.
    // Their colours are all that sets them apart: columns 13 to 20 and 26 to 33.
    Write(5, 13, "        ", kActiveField);
    Write(5, 26, "        ", kOtherField);
    Write(6, 7, "╚══════════════════════════════════════════╝"_cp);
    machine.Text().ShowCursor({5, 13});
  }

  // The scale changes the circle alone. The texts are the same on every call.
  void GraphScreen(int scale) {
    machine.SetMode(ScreenMode::Graphics, 15, 1);
    machine.Graphics().Circle(320, 240, scale, 14); // a curve is no text
    machine.Locate(2, 17);
    machine.Print("Die Scheitelpunktsform y = ƒ(x) = (x +  2)² + 3"_cp);
    machine.Locate(6, 3);
    machine.Print("Scheitelpunkt :"_cp);
    machine.Locate(7, 3);
    machine.Print("S(-2 ; 3 )"_cp);
  }

  // The machine is built with a reference to the backend, so the backend has to be declared first.
  NoInput backend;
  platform::Machine machine{backend};
  platform::ScreenReader reader;
};

TEST_F(ScreenReading, MirrorHoldsEveryCharacterOfEachRow) {
  OpenDialog();
  const platform::ScreenReading reading = reader.Read(machine);
  ASSERT_EQ(reading.rows.size(), 25u);
  EXPECT_EQ(reading.rows[0], std::string(80, ' '));
  // Rows count from 1 on the screen and from 0 here. Six blanks, 44 characters of title and 30
  // blanks make the full 80 columns; nothing is trimmed in this form.
  EXPECT_EQ(reading.rows[2], std::string(6, ' ') + "╔═══ Unterprogramm >Scheitelpunktsform< ═══╗" +
                                 std::string(30, ' '));
  EXPECT_EQ(reading.label, "Textbildschirm von PX10");

  GraphScreen(40);
  const platform::ScreenReading graph = reader.Read(machine);
  // Graphics mode has 30 text rows where text mode has 25.
  ASSERT_EQ(graph.rows.size(), 30u);
  EXPECT_EQ(graph.rows[6], "  S(-2 ; 3 )" + std::string(68, ' '));
}

TEST_F(ScreenReading, DialogThatOpensIsAnnouncedFromItsTitleToTheFieldWithTheCursor) {
  OpenDialog();
  // The frame and the angle brackets are left out, the equals sign is spoken as a word, and the
  // blank before the exclamation mark goes. The field with the cursor comes last, with its
  // contents.
  EXPECT_EQ(reader.Read(machine).news,
            (Lines{"Unterprogramm Scheitelpunktsform", "Gib nun bitte d und e ein!", "d gleich",
                   "e gleich", "Eingabe d gleich leer"}));
  EXPECT_EQ(reader.Read(machine).news, Lines{}) << "nothing new";
}

TEST_F(ScreenReading, TypingAndMovingBetweenFieldsAnnounceTheFieldAlone) {
  OpenDialog();
  // Takes up the opening of the dialog, so the steps below report their own changes alone.
  reader.Read(machine);
  struct Cells {
    int col;
    std::string_view text;
    std::uint8_t attr;
  };
  struct Step {
    std::string_view what;
    std::vector<Cells> written;
    int cursorCol;
    Lines news;
  };
  // The steps build on one another, as the screen is not reset between them. In the last one both
  // fields change: the first gets its number moved to the right and loses the active colour, yet
  // just the field now holding the cursor is spoken.
  const Step steps[] = {
      {"a digit typed", {{13, "  2", kActiveField}}, 14, {"Eingabe d gleich 2"}},
      {"a sign typed", {{13, " -2", kActiveField}}, 15, {"Eingabe d gleich minus 2"}},
      {"the cursor on", {}, 16, {}},
      {"to the next field",
       {{13, "      -2", kOtherField}, {26, "        ", kActiveField}},
       26,
       {"Eingabe e gleich leer"}},
  };
  for (const Step& step : steps) {
    for (const Cells& cells : step.written) {
      Write(5, cells.col, cells.text, cells.attr);
    }
    machine.Text().ShowCursor({5, step.cursorCol});
    EXPECT_EQ(reader.Read(machine).news, step.news) << step.what;
  }
}

TEST_F(ScreenReading, BarMovedInAMenuAnnouncesTheItemItIsOn) {
  constexpr std::uint8_t kFrame = 0x1E;
  constexpr std::uint8_t kItem = 0x1B;
  // The bar has background 0 where the other items have 1. The text colour is the same for both.
  constexpr std::uint8_t kBar = 0x0B;
  machine.SetMode(ScreenMode::Text, 1, 3);
  // Both items are 18 characters long, so the bar fills the space between the frame's sides.
  const std::string_view items[] = {"Scheitelpunktsform", "Normalform        "};
  Write(2, 12, "┌──────────────────┐"_cp, kFrame);
  for (int i = 0; i < 2; ++i) {
    Write(3 + i, 12, "│"_cp, kFrame);
    Write(3 + i, 13, items[i], i == 0 ? kBar : kItem);
    Write(3 + i, 31, "│"_cp, kFrame);
  }
  EXPECT_EQ(reader.Read(machine).news, (Lines{"Scheitelpunktsform", "Normalform"}));

  Write(3, 13, items[0], kItem);
  Write(4, 13, items[1], kBar);
  // Not one character has changed since the last read; the moved background alone makes this news.
  EXPECT_EQ(reader.Read(machine).news, Lines{"Normalform"});
  Write(4, 13, items[1], kItem);
  Write(3, 13, items[0], kBar);
  EXPECT_EQ(reader.Read(machine).news, Lines{"Scheitelpunktsform"});

  Write(4, 13, "N", 0x1C); // another colour on the same background: no bar
  EXPECT_EQ(reader.Read(machine).news, Lines{});
}

TEST_F(ScreenReading, GraphScreenIsLabelledByItsHeadlineAndAnnouncesItsResultLines) {
  OpenDialog();
  reader.Read(machine);
  GraphScreen(40);
  const platform::ScreenReading graph = reader.Read(machine);
  // The formula is spoken sign by sign, with brackets and the square as words. The double blank in
  // the printed line leaves no trace.
  constexpr std::string_view kHeadline =
      "Die Scheitelpunktsform y gleich f von x gleich Klammer auf x plus 2 Klammer zu Quadrat "
      "plus 3";
  EXPECT_EQ(graph.label, "Grafik von PX10: " + std::string(kHeadline));
  // The point is read as a name with two coordinates: the brackets and the semicolon become "von"
  // and "und", and the minus sign a word.
  EXPECT_EQ(graph.news, (Lines{std::string(kHeadline), "Scheitelpunkt:", "S von minus 2 und 3"}));
  EXPECT_EQ(graph.spokenRows[6], "S von minus 2 und 3") << "the row's name";
  EXPECT_EQ(graph.rows[6], "  S(-2 ; 3 )" + std::string(68, ' ')) << "the row's text";

  machine.Graphics().Circle(320, 240, 80, 14); // zoomed: the curve drawn anew, the text kept
  EXPECT_EQ(reader.Read(machine).news, Lines{});

  machine.Locate(28, 3);
  machine.Print("Es ist der Fehler Nr. 6 in der Zeile 61  aufgetreten !");
  // The older rows stay silent, and the two blanks inside the new one become one.
  EXPECT_EQ(reader.Read(machine).news,
            Lines{"Es ist der Fehler Nr. 6 in der Zeile 61 aufgetreten!"});
}

TEST_F(ScreenReading, ReadsABoxBesideButtonsWholeAndEachButtonAlone) {
  machine.SetMode(ScreenMode::Text, 15, 2);
  Write(4, 9, "lineare Funktionen    ▄      ╔══════════╗"_cp);
  Write(5, 38, "║ Im Unter ║"_cp);
  Write(6, 9, "Potenzfunktionen      ▄      ║ programm ║"_cp);
  Write(7, 38, "╚══════════╝"_cp);
  Write(7, 9, "Exponential           ▄"_cp);
  Write(7, 52, "zum Hauptmenü..."_cp);
  // "programm" stands in the same screen row as "Potenzfunktionen" but comes before it: once the
  // box begins, it is read to its end before the buttons go on. The marks beside the buttons and
  // the trailing dots are not spoken.
  EXPECT_EQ(reader.Read(machine).news, (Lines{"lineare Funktionen", "Im Unter", "programm",
                                              "Potenzfunktionen", "Exponential", "zum Hauptmenü"}));
}

TEST_F(ScreenReading, SaysWhatTheProgramAnnouncesAndDescribesOnceEach) {
  GraphScreen(40);
  // The program hands over a function that returns its sentences in the code page. They come out
  // of the reader as UTF-8.
  machine.DescribePicture([] {
    return Lines{std::string("Die Parabel ist nach oben geöffnet."_cp), "Raster aus."};
  });
  const platform::ScreenReading first = reader.Read(machine);
  EXPECT_EQ(first.description, (Lines{"Die Parabel ist nach oben geöffnet.", "Raster aus."}));
  EXPECT_EQ(Lines(first.news.end() - 2, first.news.end()), first.description)
      << "described after the screen's texts";

  machine.Locate(28, 7);
  machine.Print("Funktion ist gespeichert !");
  // The same sentence is printed and announced, so the reader has to recognise the two as one.
  machine.Announce("Funktion ist gespeichert !");
  machine.DescribePicture([] {
    return Lines{std::string("Die Parabel ist nach oben geöffnet."_cp), "Raster an."};
  });
  EXPECT_EQ(reader.Read(machine).news, (Lines{"Funktion ist gespeichert!", "Raster an."}))
      << "the announcement once, then the sentence that changed";
  // Nothing on the screen changes this time. An announcement is spoken even so, and the read after
  // it finds none left.
  machine.Announce("Funktion ist gespeichert !");
  EXPECT_EQ(reader.Read(machine).news, Lines{"Funktion ist gespeichert!"}) << "said again";
  EXPECT_EQ(reader.Read(machine).news, Lines{}) << "taken";
}

TEST_F(ScreenReading, ScreenDrawnAnewIsReadWholeThoughItLooksAsBefore) {
  OpenDialog();
  reader.Read(machine);
  OpenDialog(); // cleared and drawn again: a pop-up closed, the screen behind it shown anew
  // The cells are the same as at the last read, so comparing them would give no news. Setting the
  // mode again has to count as a new screen.
  EXPECT_EQ(reader.Read(machine).news.front(), "Unterprogramm Scheitelpunktsform");
}

TEST_F(ScreenReading, GraphicsWithoutTextHaveAPlainLabel) {
  machine.SetMode(ScreenMode::Graphics, 15, 1);
  const platform::ScreenReading reading = reader.Read(machine);
  // Without a headline the label ends before the colon.
  EXPECT_EQ(reading.label, "Grafik von PX10");
  EXPECT_EQ(reading.news, Lines{});
}

} // namespace
