// Working the menu bar: the keys and clicks that move along it and choose,
// its legend, and the loop until a choice or Esc on the bar.
#include "platform/codepage.h"
#include "screen/kit/kit.h"
#include "screen/kit/menu_drawing.h"
#include "screen/kit/shown_keys.h"
#include "screen/kit/state.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace kit {

namespace {

namespace k = platform::key;

// Gives the lower-case letter of a typed letter or of Alt+letter, and 0 for other keys. A key
// without a character code is compared with the Alt key of each letter in turn.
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

// One run of the bar: which title it is on, whether its pull-down is open,
// what was chosen. Each handler returns true when the run has ended.
class MenuRun {
public:
  explicit MenuRun(const MenuLayout& layout) : layout_(layout) {}

  bool OnKey(platform::KeyCode key);
  bool OnPress(Cell at);
  bool OnRelease(Cell at);
  void Draw(platform::TextScreen& screen) const;
  std::optional<MenuChoice> Chosen() const { return chosen_; }

  // A step left is size - 1 steps right, which keeps the unsigned sum from going below zero: with
  // 4 titles, from 0 to (0 + 3) % 4 = 3.
  bool Left() { return Beside(layout_.titles.size() - 1); }
  bool Right() { return Beside(1); }
  bool Up();
  bool Down();
  bool Enter();
  bool Esc();

private:
  // Each opening starts at firstItem again; the item last highlighted is not remembered.
  void Open(std::size_t title) {
    current_ = title;
    open_ = true;
    item_ = layout_.titles[title].firstItem;
  }
  bool Beside(std::size_t step);
  bool Choose(std::size_t item) {
    chosen_ = MenuChoice{current_, item};
    return true;
  }
  // A closed pull-down is not on screen, so its cells must not count as items.
  std::optional<std::size_t> ItemAt(Cell at) const {
    return open_ ? layout_.ItemAt(current_, at) : std::nullopt;
  }

  // Held by reference, so the layout has to outlive the run.
  const MenuLayout& layout_;
  std::size_t current_ = 0;
  bool open_ = false;
  std::size_t item_ = 0;
  // The item the mouse button went down on, kept until the release or the next press.
  std::optional<std::size_t> pressedItem_;
  std::optional<MenuChoice> chosen_;
};

// The keys that move and choose, as the run takes them and the legend shows them.
struct MenuMove {
  platform::KeyCode key;
  std::string_view caption;
  std::string_view help;
  bool (MenuRun::*act)();
};

// OnKey acts on this table and MenuKeys lists it, so an entry added here both works and shows up
// in the legend.
const MenuMove kMenuMoves[] = {
    {k::kLeft, kArrowLeft, "Menü links daneben"_cp, &MenuRun::Left},
    {k::kRight, kArrowRight, "Menü rechts daneben"_cp, &MenuRun::Right},
    {k::kUp, kArrowUp, "Menüpunkt darüber"_cp, &MenuRun::Up},
    {k::kDown, kArrowDown, "Menü öffnen, Menüpunkt darunter"_cp, &MenuRun::Down},
    {k::kEnter, "Enter", "Menü öffnen, Menüpunkt wählen"_cp, &MenuRun::Enter},
    {k::kEsc, "Esc", "Menü schließen"_cp, &MenuRun::Esc},
};

// The menu bar's keys: each title's Alt+letter, then the keys that move and choose.
std::vector<platform::CommandKey> MenuKeys(const MenuLayout& layout) {
  std::vector<platform::CommandKey> keys;
  for (const MenuLayout::Title& title : layout.titles) {
    const char letter = title.text.HotKey();
    // A title whose hot key has no Alt key gets no entry of its own.
    const auto alt = platform::AltKeyOf(letter);
    if (!alt) {
      continue;
    }
    // A letter two titles share opens one, then the other.
    const auto same =
        std::find_if(keys.begin(), keys.end(),
                     [&alt](const platform::CommandKey& key) { return key.key == *alt; });
    // One entry per key: the second title's text is appended to the help of the first.
    if (same != keys.end()) {
      same->help += ", " + title.text.text;
    } else {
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
  DrawMenuBar(screen, layout_, current_);
  if (open_) {
    DrawPulldown(screen, layout_, current_, item_);
  }
}

bool MenuRun::Beside(std::size_t step) {
  const std::size_t next = (current_ + step) % layout_.titles.size();
  // An open pull-down moves along with the title; a closed one stays closed.
  if (open_) {
    Open(next);
  } else {
    current_ = next;
  }
  return false;
}

bool MenuRun::Up() {
  if (open_) {
    item_ = layout_.StepItem(current_, item_, -1);
  }
  return false;
}

bool MenuRun::Down() {
  if (open_) {
    item_ = layout_.StepItem(current_, item_, 1);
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

bool MenuRun::Esc() {
  if (open_) {
    open_ = false;
    return false;
  }
  // Ends the run with chosen_ still empty, which the caller sees as no choice.
  return true;
}

bool MenuRun::OnKey(platform::KeyCode key) {
  for (const MenuMove& move : kMenuMoves) {
    if (move.key == key) {
      return (this->*move.act)();
    }
  }
  const char letter = LetterOf(key);
  if (letter == 0) {
    return false;
  }
  // LetterOf found a letter, so a key without a character code must be Alt+letter. Those skip the
  // items and go straight to the titles, even while a pull-down is open.
  const bool alt = platform::CharCode(key) == 0;
  if (open_ && !alt) {
    if (const auto item = layout_.ItemWithHotKey(current_, letter)) {
      return Choose(*item);
    }
  }
  // A letter two titles share moves on to the other one.
  if (const auto title = layout_.TitleWithHotKey(letter, open_ ? current_ + 1 : current_)) {
    Open(*title);
  }
  return false;
}

bool MenuRun::OnPress(Cell at) {
  pressedItem_.reset();
  if (const auto title = layout_.TitleAt(at)) {
    Open(*title);
  } else if (const auto item = ItemAt(at)) {
    // A press only highlights the item; choosing waits for the release.
    item_ = *item;
    pressedItem_ = item;
  } else if (!(open_ && layout_.PulldownArea(current_).Contains(at.row, at.col))) {
    open_ = false;
  }
  return false;
}

bool MenuRun::OnRelease(Cell at) {
  const auto item = ItemAt(at);
  // Cleared whatever the outcome, so one press can choose at most once.
  const auto pressed = std::exchange(pressedItem_, std::nullopt);
  // Press and release must meet the same item, so dragging off it cancels the choice. The
  // has_value test is needed because two empty optionals compare equal.
  if (item.has_value() && pressed == item) {
    return Choose(item.value());
  }
  return false;
}

} // namespace

std::optional<MenuChoice> Kit::RunMenu(const MenuLayout& layout) {
  using Kind = platform::InputEvent::Kind;
  State& state = *state_;
  // A full copy of the screen before the menu is drawn. Every pass of the loop starts from it,
  // which is what removes a pull-down that has moved or closed.
  const platform::TextScreen base = state.Screen();
  // Must live until the function returns: its destructor gives the machine back the keys it
  // offered before.
  const ShownKeys shown(*state.pc, MenuKeys(layout));
  MenuRun run(layout);
  for (bool ended = false; !ended;) {
    state.Screen() = base;
    run.Draw(state.Screen());
    const platform::InputEvent event = state.pc->WaitEvent();
    const Cell at{event.row, event.col};
    switch (event.kind) {
    case Kind::Key:
      ended = run.OnKey(event.key);
      break;
    case Kind::MousePress:
      ended = run.OnPress(at);
      break;
    case Kind::MouseRelease:
      ended = run.OnRelease(at);
      break;
    case Kind::MouseMove:
      break;
    }
  }
  // The pull-down disappears, but the bar is drawn once more without a highlight and stays on
  // screen after the run.
  state.Screen() = base;
  DrawMenuBar(state.Screen(), layout, std::nullopt);
  return run.Chosen();
}

} // namespace kit
