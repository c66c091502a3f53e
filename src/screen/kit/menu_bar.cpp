// The pull-down menu bar.
#include "platform/box_chars.h"
#include "platform/codepage.h"
#include "screen/kit/draw.h"
#include "screen/kit/kit.h"
#include "screen/kit/shown_keys.h"
#include "screen/kit/state.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kit {

namespace {

namespace k = platform::key;

struct Item {
  HotKeyText text;
  bool disabled = false;
  bool separator = false;
  // Arrow keys, hot keys and mouse all go through this test, so a row that fails it can be neither
  // highlighted nor chosen.
  bool Selectable() const { return !separator && !disabled; }
};

struct Title {
  HotKeyText text;
  std::vector<Item> items;
  std::string frameTitle;
  // Screen column of the title's first character, 1-based; drawing and click tests both use it.
  int barCol = 0;
  int firstItem = 0; // highlighted when it opens
};

// The bar as it is drawn and worked: hot keys found, titles placed.
struct Bar {
  std::string title;
  MenuAppearance look;
  std::vector<Title> titles;
};

[[noreturn]] void Malformed(std::string_view title, const std::string& why) {
  throw std::invalid_argument("pull-down \"" + std::string(title) + "\": " + why);
}

// Checks the menu before anything is drawn. The code below relies on what it ensures: at least one
// title, so the modulo steps never divide by zero, and in each pull-down at least one item that
// can be chosen.
Bar Prepare(const MenuShape& menu) {
  if (menu.pulldowns.empty()) {
    throw std::logic_error("KitMenuBarRun without pull-downs");
  }
  Bar bar{std::string(menu.title), menu.look, {}};
  // The bar title starts in column 2. With 4 characters and a gap of 2, the first pull-down title
  // lands in column 2 + 4 + 2 = 8.
  int col = 2 + static_cast<int>(bar.title.size()) + bar.look.titleGap;
  for (const PulldownShape& pulldown : menu.pulldowns) {
    if (pulldown.items.empty() || pulldown.items.size() > kMaxItems) {
      Malformed(pulldown.title, "it must have 1 to 16 items");
    }
    Title& title = bar.titles.emplace_back();
    title.text = ParseHotKey(pulldown.title);
    title.frameTitle = std::string(pulldown.frameTitle);
    title.barCol = col;
    // Counts the text without its caret: a 5-character title in column 8 puts the next one in
    // column 15 with a gap of 2.
    col += static_cast<int>(title.text.text.size()) + bar.look.titleGap;
    for (const ItemShape& item : pulldown.items) {
      // A separator's text is dropped, so it can neither widen the pull-down nor bring in a hot
      // key.
      title.items.push_back(
          {ParseHotKey(item.separator ? "" : item.text), item.disabled, item.separator});
    }
    const auto first = std::find_if(title.items.begin(), title.items.end(),
                                    [](const Item& item) { return item.Selectable(); });
    if (first == title.items.end()) {
      Malformed(pulldown.title, "no item can be chosen");
    }
    title.firstItem = static_cast<int>(first - title.items.begin());
  }
  return bar;
}

// Sized by its items: the longest text and a blank and the frame either side.
Rect PulldownArea(const Title& title, const MenuAppearance& look) {
  int width = 0;
  for (const auto& item : title.items) {
    width = std::max(width, static_cast<int>(item.text.text.size()));
  }
  width += 4;
  const int height = static_cast<int>(title.items.size()) + 2;
  const int shadowWidth = look.shadowStyle == ShadowStyle::Dark ? 2 : 0;
  // Shifts the pull-down left where it and its shadow would pass the right limit. With limit 80,
  // shadow 2 and width 20 the last possible left column is 59: the frame ends in 78 and the shadow
  // in 80. One too wide to fit starts in column 1.
  const int col =
      std::max(1, std::min(title.barCol - 1, look.rightmostCol - shadowWidth - width + 1));
  return {look.barRow + 1, col, height, width};
}

// An empty highlighted equals no index, so every title then gets the plain bar colour.
void DrawBar(platform::TextScreen& screen, const Bar& bar, std::optional<std::size_t> highlighted) {
  const MenuAppearance& look = bar.look;
  const int row = look.barRow;
  FillArea(screen, Rect::Row(row, 1, platform::TextScreen::kColumns), look.barAttr);
  WriteText(screen, {row, 2}, bar.title, look.barAttr);
  for (std::size_t i = 0; i < bar.titles.size(); ++i) {
    const Title& title = bar.titles[i];
    const int attr = highlighted == i ? look.titleHighlightAttr : look.barAttr;
    WriteText(screen, {row, title.barCol}, title.text.text, attr);
  }
}

void DrawSeparator(platform::TextScreen& screen, Rect area, int row, const MenuAppearance& look) {
  namespace line = platform::box;
  const bool doubleLine = look.frameStyle == FrameStyle::Double;
  WriteText(screen, {row, area.left},
            std::string(static_cast<std::size_t>(area.width), static_cast<char>(line::kHorizontal)),
            look.frameAttr);
  // The tees replace the ends of the line just written, joining it to the frame's sides. PutChar
  // leaves the colour, so they keep frameAttr.
  screen.PutChar(row, area.left, doubleLine ? line::kTeeFromDoubleLeft : line::kTeeFromLeft);
  screen.PutChar(row, area.Right(), doubleLine ? line::kTeeFromDoubleRight : line::kTeeFromRight);
}

void DrawPulldown(platform::TextScreen& screen, const Title& title, const MenuAppearance& look,
                  int highlightedItem) {
  // Later steps draw over earlier ones: the frame over the fill, the frame title over the top
  // line, and separators over the frame's sides.
  const Rect area = PulldownArea(title, look);
  FillArea(screen, area, look.itemAttr);
  DrawFrame(screen, area, look.frameAttr, look.frameStyle);
  DrawShadow(screen, area, look.shadowStyle);
  if (!title.frameTitle.empty()) {
    const int length = static_cast<int>(title.frameTitle.size());
    const int col = TitleColumn(look.frameTitlePlacement, area, length);
    WriteText(screen, {area.top, col}, title.frameTitle, look.frameTitleAttr);
  }
  for (std::size_t i = 0; i < title.items.size(); ++i) {
    const Item& item = title.items[i];
    const int row = area.top + 1 + static_cast<int>(i);
    const Cell textAt{row, area.left + 2};
    if (item.separator) {
      DrawSeparator(screen, area, row, look);
    } else if (static_cast<int>(i) == highlightedItem) {
      // Fills the row between the frame's sides, so the blanks around the text are highlighted
      // too. The hot key gets no colour of its own here.
      FillArea(screen, Rect::Row(row, area.left + 1, area.width - 2), look.itemHighlightAttr);
      WriteText(screen, textAt, item.text.text, look.itemHighlightAttr);
    } else if (item.disabled) {
      WriteText(screen, textAt, item.text.text, look.disabledItemAttr);
    } else {
      WriteHotKeyText(screen, textAt, item.text, look.itemAttr, look.itemHotKeyAttr);
    }
  }
}

// Gives the same lower-case letter for a typed letter and for Alt with that letter, and 0 for any
// other key. OnKey tells the two apart by the character code.
char LetterOf(platform::KeyCode key) {
  const auto ch = platform::CharCode(key);
  if (ch != 0) {
    return std::isalpha(ch) ? static_cast<char>(std::tolower(ch)) : 0;
  }
  for (char c = 'a'; c <= 'z'; ++c) {
    if (platform::AltKeyOf(c) == key) {
      return c;
    }
  }
  return 0;
}

// The next title with this hot key, starting at from (inclusive), cyclically.
std::optional<std::size_t> TitleWithHotKey(const Bar& bar, char letter, std::size_t from) {
  const auto& titles = bar.titles;
  for (std::size_t n = 0; n < titles.size(); ++n) {
    // from may be one past the last title; the modulo wraps it. With 3 titles and from 3, the
    // order is 0, 1, 2.
    const std::size_t i = (from + n) % titles.size();
    if (titles[i].text.HotKey() == letter) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<int> ItemWithHotKey(const Title& title, char letter) {
  const auto& items = title.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // If two items share a letter, the first that can be chosen wins and the other is out of its
    // reach.
    if (items[i].Selectable() && items[i].text.HotKey() == letter) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

int StepItem(const Title& title, int item, int direction) {
  const int count = static_cast<int>(title.items.size());
  for (int n = 0; n < count; ++n) {
    // Adding count keeps the dividend from going negative: up from item 0 of 4 gives (0 - 1 + 4) %
    // 4 = 3. The loop may come round to its start, so a lone selectable item stays highlighted.
    item = (item + direction + count) % count;
    if (title.items[static_cast<std::size_t>(item)].Selectable()) {
      return item;
    }
  }
  return item;
}

std::optional<std::size_t> TitleAt(const Bar& bar, int row, int col) {
  if (row != bar.look.barRow) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < bar.titles.size(); ++i) {
    const int width = static_cast<int>(bar.titles[i].text.text.size());
    // Only the title's own characters count; a click in the gap between two titles hits neither.
    if (Rect::Row(row, bar.titles[i].barCol, width).Contains(row, col)) {
      return i;
    }
  }
  return std::nullopt;
}

// One run of the bar: which title it is on, whether its pull-down is open,
// what was chosen. Each handler returns true when the run has ended.
class MenuRun {
public:
  explicit MenuRun(const Bar& bar) : bar_(bar) {}

  bool OnKey(platform::KeyCode key);
  bool OnPress(int row, int col);
  bool OnRelease(int row, int col);
  void Draw(platform::TextScreen& screen) const;
  std::optional<MenuChoice> Chosen() const { return chosen_; }

  // One step left is size - 1 steps right, as the index is unsigned: with 3 titles, from 0 it goes
  // to (0 + 2) % 3 = 2.
  bool Left() { return Beside(bar_.titles.size() - 1); }
  bool Right() { return Beside(1); }
  bool Up();
  bool Down();
  bool Enter();
  bool Esc();

private:
  const Title& Current() const { return bar_.titles[current_]; }
  // The highlight starts afresh at each opening; the item last visited is not remembered.
  void Open(std::size_t index) {
    current_ = index;
    open_ = true;
    item_ = bar_.titles[index].firstItem;
  }
  bool Beside(std::size_t step);
  bool Choose(int item) {
    chosen_ = MenuChoice{current_, static_cast<std::size_t>(item)};
    return true;
  }
  std::optional<int> ItemAt(int row, int col) const;

  // Held by reference, so the Bar must outlive the run.
  const Bar& bar_;
  std::size_t current_ = 0;
  bool open_ = false;
  // While the pull-down is open this is an item that can be chosen, which lets Enter choose it
  // unchecked. Code that sets it must keep that so.
  int item_ = 0;
  // The item the mouse button went down on, kept until the release or the next press.
  std::optional<int> pressedItem_;
  // Stays empty when Esc ends the run, which is how the caller learns that nothing was chosen.
  std::optional<MenuChoice> chosen_;
};

// The keys that move and choose, as the run takes them and the legend shows them.
struct MenuMove {
  platform::KeyCode key;
  std::string_view caption;
  std::string_view help;
  bool (MenuRun::*act)();
};

// The row order is also the legend's order. OnKey searches this table before it looks at letters.
const MenuMove kMenuMoves[] = {
    {k::kLeft, kArrowLeft, "Menü links daneben"_cp, &MenuRun::Left},
    {k::kRight, kArrowRight, "Menü rechts daneben"_cp, &MenuRun::Right},
    {k::kUp, kArrowUp, "Menüpunkt darüber"_cp, &MenuRun::Up},
    {k::kDown, kArrowDown, "Menü öffnen, Menüpunkt darunter"_cp, &MenuRun::Down},
    {k::kEnter, "Enter", "Menü öffnen, Menüpunkt wählen"_cp, &MenuRun::Enter},
    {k::kEsc, "Esc", "Menü schließen"_cp, &MenuRun::Esc},
};

// The menu bar's keys: each title's Alt+letter, then the keys that move and choose.
std::vector<platform::CommandKey> MenuKeys(const Bar& bar) {
  std::vector<platform::CommandKey> keys;
  for (const Title& title : bar.titles) {
    const char letter = title.text.HotKey();
    const auto alt = platform::AltKeyOf(letter);
    if (!alt) {
      continue;
    }
    // A letter two titles share opens one, then the other.
    const auto same =
        std::find_if(keys.begin(), keys.end(),
                     [&alt](const platform::CommandKey& key) { return key.key == *alt; });
    if (same != keys.end()) {
      // Keeps one legend entry per key: titles Datei and Daten, both under D, share Alt+D with
      // both names in its help.
      same->help += ", " + title.text.text;
    } else {
      // The cast matters because toupper is undefined for negative char values.
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      keys.push_back(
          {*alt, std::string("Alt+") + upper, std::string("Menü "_cp) + title.text.text});
    }
  }
  for (const MenuMove& move : kMenuMoves) {
    keys.push_back({move.key, std::string(move.caption), std::string(move.help)});
  }
  return keys;
}

void MenuRun::Draw(platform::TextScreen& screen) const {
  DrawBar(screen, bar_, current_);
  if (open_) {
    DrawPulldown(screen, Current(), bar_.look, item_);
  }
}

bool MenuRun::Beside(std::size_t step) {
  const std::size_t next = (current_ + step) % bar_.titles.size();
  // With a pull-down open, the neighbour opens in its place; on the closed bar only the highlight
  // moves.
  if (open_) {
    Open(next);
  } else {
    current_ = next;
  }
  return false;
}

bool MenuRun::Up() {
  if (open_) {
    item_ = StepItem(Current(), item_, -1);
  }
  return false;
}

bool MenuRun::Down() {
  if (open_) {
    item_ = StepItem(Current(), item_, 1);
  } else {
    Open(current_);
  }
  return false;
}

bool MenuRun::Enter() {
  if (open_) {
    return Choose(item_);
  }
  Open(current_);
  return false;
}

// Works in two stages: the first Esc closes an open pull-down, and one on the closed bar ends the
// run.
bool MenuRun::Esc() {
  if (open_) {
    open_ = false;
    return false;
  }
  return true;
}

bool MenuRun::OnKey(platform::KeyCode key) {
  for (const MenuMove& move : kMenuMoves) {
    if (move.key == key) {
      return (this->*move.act)();
    }
  }
  const char letter = LetterOf(key);
  // Stop here, since titles without a hot key report 0 and would match.
  if (letter == 0) {
    return false;
  }
  const bool alt = platform::CharCode(key) == 0;
  // A plain letter tries the open pull-down's items first and falls through to the titles if none
  // matches. Alt with a letter goes straight to the titles.
  if (open_ && !alt) {
    if (const auto item = ItemWithHotKey(Current(), letter)) {
      return Choose(*item);
    }
  }
  // A letter two titles share moves on to the other one.
  if (const auto title = TitleWithHotKey(bar_, letter, open_ ? current_ + 1 : current_)) {
    // When open, the search ends at the current title, so a letter no other title has reopens the
    // same one with its highlight back at the first choosable item.
    Open(*title);
  }
  return false;
}

std::optional<int> MenuRun::ItemAt(int row, int col) const {
  if (!open_) {
    return std::nullopt;
  }
  const Title& title = Current();
  const Rect area = PulldownArea(title, bar_.look);
  // The row below the top frame line is item 0: with the area's top at 2, a click in row 5 gives 5
  // - 2 - 1 = 2, the third item.
  const int item = row - area.top - 1;
  // The range tests must stay ahead of the Selectable test, which indexes the items. The strict
  // column comparisons leave out the frame's sides.
  if (col <= area.left || col >= area.Right() || item < 0 ||
      item >= static_cast<int>(title.items.size()) ||
      !title.items[static_cast<std::size_t>(item)].Selectable()) {
    return std::nullopt;
  }
  return item;
}

// A press never ends the run: it opens a title, or highlights an item and waits for the release.
bool MenuRun::OnPress(int row, int col) {
  pressedItem_.reset();
  if (const auto title = TitleAt(bar_, row, col)) {
    Open(*title);
  } else if (const auto item = ItemAt(row, col)) {
    item_ = *item;
    pressedItem_ = item;
  } else if (!(open_ && PulldownArea(Current(), bar_.look).Contains(row, col))) {
    // A press outside bar titles and pull-down only closes the menu. One on the frame, a separator
    // or a disabled item leaves it open.
    open_ = false;
  }
  return false;
}

bool MenuRun::OnRelease(int row, int col) {
  const auto item = ItemAt(row, col);
  // Cleared whatever the outcome, so one press can serve only one release.
  const auto pressed = std::exchange(pressedItem_, std::nullopt);
  // The has_value test is needed because two empty optionals compare equal. Pressing one item and
  // releasing on another chooses nothing.
  if (item.has_value() && pressed == item) {
    return Choose(item.value());
  }
  return false;
}

} // namespace

std::optional<MenuChoice> Kit::RunMenu(const MenuShape& menu) {
  using Kind = platform::InputEvent::Kind;
  State& state = *state_;
  const Bar bar = Prepare(menu);
  const platform::TextScreen base = state.Screen();
  // Its destructor brings the earlier keys back however this function is left, even by an
  // exception.
  const ShownKeys shown(*state.pc, MenuKeys(bar));
  MenuRun run(bar);
  for (bool ended = false; !ended;) {
    // Each pass redraws from the saved screen, so a closed or changed pull-down needs no erasing
    // of its own.
    state.Screen() = base;
    run.Draw(state.Screen());
    const platform::InputEvent event = state.pc->WaitEvent();
    switch (event.kind) {
    case Kind::Key:
      ended = run.OnKey(event.key);
      break;
    case Kind::MousePress:
      ended = run.OnPress(event.row, event.col);
      break;
    case Kind::MouseRelease:
      ended = run.OnRelease(event.row, event.col);
      break;
    case Kind::MouseMove:
      break;
    }
  }
  // Removes the pull-down but leaves the bar on screen, with no title highlighted.
  state.Screen() = base;
  DrawBar(state.Screen(), bar, std::nullopt);
  return run.Chosen();
}

} // namespace kit
