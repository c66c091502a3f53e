// The pull-down menu bar.
#include "platform/box_chars.h"
#include "platform/codepage.h"
#include "screen/kit_state.h"
#include "screen/screen_keys.h"
#include "screen/window.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kit {

namespace {

// The menu bar's keys: each title's Alt+letter, then the keys that move and choose.
std::vector<platform::CommandKey> MenuKeys(const MenuBar& bar) {
  namespace k = platform::key;
  std::vector<platform::CommandKey> keys;
  for (const Pulldown& pulldown : bar.pulldowns) {
    const char letter = pulldown.title.HotKey();
    const auto alt = platform::AltKeyOf(letter);
    // A title whose letter has no Alt key gets no entry here, though it can still be reached with
    // the arrows or the mouse.
    if (!alt) {
      continue;
    }
    // A letter two titles share opens one, then the other.
    const auto same =
        std::find_if(keys.begin(), keys.end(),
                     [&alt](const platform::CommandKey& key) { return key.key == *alt; });
    if (same != keys.end()) {
      // One entry then names both titles, since the same key leads to either.
      same->help += ", " + pulldown.title.text;
    } else {
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      keys.push_back(
          {*alt, std::string("Alt+") + upper, std::string("Menü "_cp) + pulldown.title.text});
    }
  }
  const platform::CommandKey moves[] = {
      {k::kLeft, kArrowLeft, std::string("Menü links daneben"_cp)},
      {k::kRight, kArrowRight, std::string("Menü rechts daneben"_cp)},
      {k::kUp, kArrowUp, std::string("Menüpunkt darüber"_cp)},
      {k::kDown, kArrowDown, std::string("Menü öffnen, Menüpunkt darunter"_cp)},
      {k::kEnter, "Enter", std::string("Menü öffnen, Menüpunkt wählen"_cp)},
      {k::kEsc, "Esc", std::string("Menü schließen"_cp)},
  };
  keys.insert(keys.end(), std::begin(moves), std::end(moves));
  return keys;
}

// The column is worked out once, when the title is added, from the title before it. The first one
// follows the bar's own title, which DrawBar writes at column 2: with 5 characters and a gap of 2
// it starts at 9.
int NextTitleCol(const MenuBar& bar, const MenuAppearance& look) {
  if (bar.pulldowns.empty()) {
    return 2 + static_cast<int>(bar.title.size()) + look.titleGap;
  }
  const Pulldown& last = bar.pulldowns.back();
  return last.barCol + static_cast<int>(last.title.text.size()) + look.titleGap;
}

// Both the drawing and the mouse test take the box from here, so a click always meets the item
// shown at that place.
Box PulldownBox(const Pulldown& pulldown, const MenuAppearance& look) {
  int width = 0;
  for (const auto& item : pulldown.list.items) {
    width = std::max(width, static_cast<int>(item.text.text.size()));
  }
  // Two frame columns and a blank on each side of the widest item; the 2 in the height is for the
  // top and bottom frame lines.
  width += 4;
  const int height = static_cast<int>(pulldown.list.items.size()) + 2;
  const int shadowWidth = look.shadowStyle == ShadowStyle::Dark ? 2 : 0;
  // The frame starts one column left of the title unless box and shadow would pass rightmostCol.
  // With width 14, barCol 70, rightmostCol 80 and a dark shadow it is min(69, 65) = 65: the box
  // ends at 78 and the shadow at 80. Column 1 is the limit on the left.
  const int col =
      std::max(1, std::min(pulldown.barCol - 1, look.rightmostCol - shadowWidth - width + 1));
  return {look.barRow + 1, col, height, width};
}

void DrawBar(State& state, std::optional<std::size_t> highlighted) {
  const MenuBar& bar = state.bar;
  const MenuAppearance& look = state.appearance;
  auto& screen = state.Screen();
  const int row = look.barRow;
  FillArea(screen, row, 1, 1, platform::TextScreen::kColumns, look.barAttr);
  WriteText(screen, row, 2, bar.title, look.barAttr);
  for (std::size_t i = 0; i < bar.pulldowns.size(); ++i) {
    const Pulldown& p = bar.pulldowns[i];
    // An empty highlighted equals no index, so the bar is then drawn without a highlight.
    const int attr = highlighted == i ? look.titleHighlightAttr : look.barAttr;
    WriteText(screen, row, p.barCol, p.title.text, attr);
  }
}

// Later steps draw over earlier ones: the fill clears the box, the frame goes on its edge, the
// title on the frame's top line, and the items come last.
void DrawPulldown(State& state, const Pulldown& pulldown, int highlightedItem) {
  const MenuAppearance& look = state.appearance;
  auto& screen = state.Screen();
  const Box box = PulldownBox(pulldown, look);
  FillArea(screen, box.row, box.col, box.height, box.width, look.itemAttr);
  DrawFrame(screen, box.row, box.col, box.height, box.width, look.frameAttr, look.frameStyle);
  DrawShadow(screen, box.row, box.col, box.height, box.width, look.shadowStyle);
  const std::string& frameTitle = pulldown.list.frameTitle;
  if (!frameTitle.empty()) {
    const int length = static_cast<int>(frameTitle.size());
    const int col = TitleColumn(look.frameTitlePlacement, box.col, box.width, length);
    WriteText(screen, box.row, col, frameTitle, look.frameTitleAttr);
  }
  const bool doubleLine = look.frameStyle == FrameStyle::Double;
  for (std::size_t i = 0; i < pulldown.list.items.size(); ++i) {
    const MenuItem& item = pulldown.list.items[i];
    // Item 0 lies just below the top frame line; ItemAt reverses this sum.
    const int row = box.row + 1 + static_cast<int>(i);
    if (item.separator) {
      namespace line = platform::box;
      // The line runs across the full width, frame columns included; the two tees then replace its
      // ends to join it to the frame.
      WriteText(
          screen, row, box.col,
          std::string(static_cast<std::size_t>(box.width), static_cast<char>(line::kHorizontal)),
          look.frameAttr);
      screen.PutChar(row, box.col, doubleLine ? line::kTeeFromDoubleLeft : line::kTeeFromLeft);
      screen.PutChar(row, box.col + box.width - 1,
                     doubleLine ? line::kTeeFromDoubleRight : line::kTeeFromRight);
      continue;
    }
    if (static_cast<int>(i) == highlightedItem) {
      // The bar fills everything between the frame lines, not just the text. A highlighted item
      // shows no separate hot key colour.
      FillArea(screen, row, box.col + 1, 1, box.width - 2, look.itemHighlightAttr);
      WriteText(screen, row, box.col + 2, item.text.text, look.itemHighlightAttr);
    } else if (item.disabled) {
      WriteText(screen, row, box.col + 2, item.text.text, look.disabledItemAttr);
    } else {
      WriteHotKeyText(screen, row, box.col + 2, item.text, look.itemAttr, look.itemHotKeyAttr);
    }
  }
}

// Gives the lower-case letter of a plain or an Alt key, or 0. A key with a character is judged by
// that alone; one without is compared with Alt+a to Alt+z in turn.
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
std::optional<std::size_t> TitleWithHotKey(const MenuBar& bar, char letter, std::size_t from) {
  const auto& pulldowns = bar.pulldowns;
  for (std::size_t n = 0; n < pulldowns.size(); ++n) {
    // The remainder allows from to be one past the end: with 4 titles, 4 starts at 0. The title
    // just before from is looked at last, so a letter that only it has finds it again.
    const std::size_t i = (from + n) % pulldowns.size();
    if (pulldowns[i].title.HotKey() == letter) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<int> ItemWithHotKey(const Pulldown& pulldown, char letter) {
  const auto& items = pulldown.list.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items that cannot be selected are passed over, so a later item with the same letter gets the
    // key.
    if (items[i].Selectable() && items[i].text.HotKey() == letter) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

// Goes to the next selectable item, round the ends. An empty list returns item at once, before any
// division by the count; if nothing can be selected, count steps lead back to the start.
int StepItem(const Pulldown& pulldown, int item, int direction) {
  const int count = static_cast<int>(pulldown.list.items.size());
  for (int n = 0; n < count; ++n) {
    // Adding count keeps the sum from going negative: with 5 items, up from 0 gives (0 - 1 + 5) %
    // 5 = 4.
    item = (item + direction + count) % count;
    if (pulldown.list.items[static_cast<std::size_t>(item)].Selectable()) {
      return item;
    }
  }
  return item;
}

std::optional<std::size_t> TitleAt(const State& state, int row, int col) {
  if (row != state.appearance.barRow) {
    return std::nullopt;
  }
  const auto& pulldowns = state.bar.pulldowns;
  for (std::size_t i = 0; i < pulldowns.size(); ++i) {
    const int width = static_cast<int>(pulldowns[i].title.text.size());
    // Only the title's own characters count; the gap between titles belongs to neither.
    if (col >= pulldowns[i].barCol && col < pulldowns[i].barCol + width) {
      return i;
    }
  }
  return std::nullopt;
}

// One run of the bar: which title it is on, whether its pull-down is open.
class MenuRun {
public:
  explicit MenuRun(State& state) : state_(state) {}
  // Returns true when the run has ended.
  bool OnKey(platform::KeyCode key);
  bool OnPress(int row, int col);
  bool OnRelease(int row, int col);
  void Draw() const;

private:
  // Needs at least one pull-down, which MenuBarRun checks before it makes a MenuRun.
  const Pulldown& Current() const { return state_.bar.pulldowns[current_]; }
  void Open(std::size_t index) {
    current_ = index;
    open_ = true;
    // Each opening starts again at the list's own highlighted item, not where the last visit left
    // off.
    item_ = state_.bar.pulldowns[index].list.highlighted;
  }
  bool Choose(int item, platform::KeyCode key);
  // Returns true so that a handler can end the run with a single return.
  bool End(platform::KeyCode key) {
    state_.lastKey = key;
    return true;
  }
  std::optional<int> ItemAt(int row, int col) const;

  State& state_;
  std::size_t current_ = 0;
  bool open_ = false;
  int item_ = 0;
  // The item a mouse press landed on, kept until the release or the next press.
  std::optional<int> pressedItem_;
};

void MenuRun::Draw() const {
  DrawBar(state_, current_);
  if (open_) {
    DrawPulldown(state_, Current(), item_);
  }
}

bool MenuRun::Choose(int item, platform::KeyCode key) {
  // Both numbers count from 1: the third item of the first pull-down is {1, 3}. Esc goes through
  // End alone and leaves choice as it was, so lastKey tells whether something was chosen.
  state_.bar.choice = {static_cast<int>(current_) + 1, item + 1};
  return End(key);
}

bool MenuRun::OnKey(platform::KeyCode key) {
  namespace k = platform::key;
  const std::size_t count = state_.bar.pulldowns.size();
  const Pulldown& pulldown = Current();
  switch (key) {
  case k::kLeft:
  case k::kRight: {
    // Left adds count - 1 instead of subtracting, as the index is unsigned: with 4 titles, 0 goes
    // to 3. An open bar opens the neighbour too, a closed one only moves the highlight.
    const std::size_t next = (current_ + (key == k::kLeft ? count - 1 : 1)) % count;
    if (open_) {
      Open(next);
    } else {
      current_ = next;
    }
    return false;
  }
  case k::kEsc:
    // The first Esc closes the pull-down, the next one ends the run.
    if (open_) {
      open_ = false;
      return false;
    }
    return End(key);
  case k::kEnter:
    if (open_) {
      return Choose(item_, k::kEnter);
    }
    Open(current_);
    return false;
  case k::kDown:
  case k::kUp:
    // While the bar is closed, down opens the current title and up does nothing.
    if (open_) {
      item_ = StepItem(pulldown, item_, key == k::kDown ? 1 : -1);
    } else if (key == k::kDown) {
      Open(current_);
    }
    return false;
  default:
    break;
  }
  const char letter = LetterOf(key);
  if (letter == 0) {
    return false;
  }
  // LetterOf has found a letter, so a key without a character must be an Alt key.
  const bool alt = platform::CharCode(key) == 0;
  // A plain letter tries the open pull-down's items first and the titles only if none fits.
  // Alt+letter goes straight to the titles. Both report Enter as the key for a chosen item.
  if (open_ && !alt) {
    if (const auto item = ItemWithHotKey(pulldown, letter)) {
      return Choose(*item, k::kEnter);
    }
  }
  // A letter two titles share moves on to the other one.
  if (const auto title = TitleWithHotKey(state_.bar, letter, open_ ? current_ + 1 : current_)) {
    Open(*title);
  }
  return false;
}

std::optional<int> MenuRun::ItemAt(int row, int col) const {
  if (!open_) {
    return std::nullopt;
  }
  const Pulldown& pulldown = Current();
  const Box box = PulldownBox(pulldown, state_.appearance);
  // Undoes the row sum in DrawPulldown: with the box at row 2, a click in row 4 is item 1.
  const int item = row - box.row - 1;
  // The frame columns do not count. The range of item is tested before it is used as an index,
  // since a negative one would become huge in the cast.
  if (col <= box.col || col >= box.col + box.width - 1 || item < 0 ||
      item >= static_cast<int>(pulldown.list.items.size()) ||
      !pulldown.list.items[static_cast<std::size_t>(item)].Selectable()) {
    return std::nullopt;
  }
  return item;
}

bool MenuRun::OnPress(int row, int col) {
  // Forgets a press whose release never came, so that it cannot pair with a later release.
  pressedItem_.reset();
  if (const auto title = TitleAt(state_, row, col)) {
    Open(*title);
  } else if (const auto item = ItemAt(row, col)) {
    item_ = *item;
    pressedItem_ = item;
  } else if (!(open_ && PulldownBox(Current(), state_.appearance).Contains(row, col))) {
    open_ = false;
  }
  return false;
}

bool MenuRun::OnRelease(int row, int col) {
  const auto item = ItemAt(row, col);
  // Takes the pressed item and clears it in one step, so a press counts for one release only.
  const auto pressed = std::exchange(pressedItem_, std::nullopt);
  // Two empty optionals compare equal, so without has_value a click beside the items would pass as
  // a choice.
  if (item.has_value() && pressed == item) {
    return Choose(item.value(), platform::key::kEnter);
  }
  return false;
}

} // namespace

void Kit::SetMenuAppearance(const MenuAppearance& appearance) {
  // Set this before MenuAdd: titles already added keep the columns worked out with the former
  // titleGap, while colours and bar row take effect at the next drawing.
  state_->appearance = appearance;
}

void Kit::MenuBarInit(std::string_view title) {
  // Starts over: the former pull-downs and the last choice go too.
  state_->bar = MenuBar{std::string(title), {}, {}};
}

// Titles stand on the bar in the order of these calls. Both strings are emptied after parsing, so
// the caller can fill them afresh for the next pull-down.
void Kit::MenuAdd(std::string& title, std::string& items) {
  MenuBar& bar = state_->bar;
  Pulldown pulldown{ParseHotKey(title), ParseItemList(items),
                    NextTitleCol(bar, state_->appearance)};
  bar.pulldowns.push_back(std::move(pulldown));
  title.clear();
  items.clear();
}

void Kit::MenuBarRun() {
  using Kind = platform::InputEvent::Kind;
  State& state = *state_;
  if (state.bar.pulldowns.empty()) {
    // Without this check, moving left or right would divide by a count of zero and Current would
    // read past the list.
    throw std::logic_error("MenuBarRun without pull-downs");
  }
  // Every pass puts this picture back and draws the bar anew, so a closed or changed pull-down
  // leaves nothing behind. It must therefore be taken before the first Draw.
  const platform::TextScreen base = state.Screen();
  const ShownKeys shown(*state.pc, MenuKeys(state.bar));
  MenuRun run(state);
  for (bool ended = false; !ended;) {
    state.Screen() = base;
    run.Draw();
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
  state.Screen() = base;
  // The pull-down is gone, but the bar stays visible with no title highlighted.
  DrawBar(state, std::nullopt);
}

MenuChoice Kit::Choice() const {
  return state_->bar.choice;
}

} // namespace kit
