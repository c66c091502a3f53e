/*
 * Ties the window device to the machine. Input that Take fetches passes the key list first; what
 * the list does not keep ends the program, saves a picture or goes into the machine's queue.
 * AwaitInput, WhileWaiting and Beep differ only in how long they let Take sleep. Notice, cue and
 * caption are set separately in title_, and ShowTitle sends the title made from them.
 */
#include "platform/window/backend.h"

#include "platform/codepage.h"
#include "platform/key_list.h"
#include "platform/machine.h"
#include "platform/picture.h"
#include "platform/speaker.h"
#include "platform/window/device.h"
#include "platform/window/picture_saving.h"
#include "platform/window/sound_samples.h"
#include "platform/window/square_wave.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace platform {

namespace {

// While a beep sounds, or a sound is over but its last samples still play,
// keys typed meanwhile are taken this often.
constexpr int kSoundPollMs = 5;
// How long the title says where the picture went.
constexpr auto kNoticeTime = std::chrono::seconds(5);

// The keys the window takes before the program.
std::vector<KeyListRow> WindowKeys() {
  return {FullScreenKey(), WindowPictureKey()};
}

} // namespace

WindowBackend::WindowBackend(int step, const std::string& title)
    : title_{title + std::string(kKeyListHint), {}, {}, {}},
      device_(OpenWindowDevice(step, WindowTitle(title_))) {}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Take(int timeoutMs, Machine& machine) {
  // A wait ends where the title's notice does, and the window's title comes back.
  if (noticeEnds_) {
    // Rounded up, since 0.4 ms cut to 0 would make the wait return at once, again and again, until
    // the notice ends.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*noticeEnds_ - Clock::now());
    const int leftMs = static_cast<int>(std::max<long long>(0, left.count()));
    // A negative timeout means no limit, so a plain minimum would choose it over the notice's end.
    timeoutMs = timeoutMs < 0 ? leftMs : std::min(timeoutMs, leftMs);
  }
  const std::vector<WindowInput> inputs = device_->Wait(timeoutMs);
  // The clock is asked again because input may have ended the wait early.
  if (noticeEnds_ && Clock::now() >= *noticeEnds_) {
    title_.notice.clear();
    ShowTitle();
    noticeEnds_.reset();
  }
  for (const auto& input : inputs) {
    const bool keyListWasOpen = keyList_.Open();
    if (keyList_.Keeps(input)) {
      // The box has just opened or closed, and nothing else would redraw the picture during this
      // wait.
      if (keyList_.Open() != keyListWasOpen) {
        Show(machine);
      }
      continue;
    }
    switch (input.kind) {
    case WindowInput::Kind::Close:
      // Leaves through the exception, so inputs after it in the same batch are dropped.
      throw ProgramExit{0};
    case WindowInput::Kind::SavePicture:
      SavePicture(machine);
      break;
    case WindowInput::Kind::Event:
      machine.QueueInput(input.event);
      break;
    case WindowInput::Kind::Text:
      if (const auto text = FromUtf8(input.text)) {
        for (const char c : *text) {
          machine.QueueInput(InputEvent::Key(KeyOfChar(static_cast<unsigned char>(c))));
        }
      }
      break;
    }
  }
}

void WindowBackend::SavePicture(const Machine& machine) {
  title_.notice = SavePictureOf(machine);
  ShowTitle();
  noticeEnds_ = Clock::now() + kNoticeTime;
}

void WindowBackend::Show(const Machine& machine) {
  Picture picture = RenderPicture(machine);
  if (keyList_.Open()) {
    DrawKeyListBox(picture, KeyListOf(machine.CommandKeys(), WindowKeys()));
  }
  device_->Show(picture);
}

void WindowBackend::AwaitInput(Machine& machine) {
  Show(machine);
  // Take may come back with nothing for the machine, after a timeout or a key the box kept, so the
  // wait goes on.
  while (!machine.InputWaiting()) {
    Take(WaitMs(), machine);
    FollowSound();
  }
}

void WindowBackend::WhileWaiting(Machine& machine) {
  Take(0, machine);
}

void WindowBackend::Beep(Machine& machine) {
  Show(machine);
  // The beep replaces the sound of Play, whose remaining cues must not appear any more.
  playing_.reset();
  // The clock holds the program for the beep's length even if the device stops sounding sooner.
  const auto end = Clock::now() + std::chrono::milliseconds(kBeepMs);
  device_->StartSound(OnBothChannels(SquareWave(kBeepHz, kBeepMs, 0)));
  // Keys typed meanwhile go to the type-ahead buffer.
  while (device_->Sounding() || Clock::now() < end) {
    Take(kSoundPollMs, machine);
  }
  FollowSound();
}

void WindowBackend::Play(Machine& /*machine*/, const Sound& sound) {
  device_->StartSound(StereoSamples(sound, 0));
  playing_ = Playing{Clock::now(), sound};
  // Shows a cue at 0 ms at once instead of after the next wait.
  FollowSound();
}

void WindowBackend::CaptionChanged(Machine& machine) {
  title_.caption = ToUtf8(machine.Caption());
  ShowTitle();
}

int WindowBackend::WaitMs() const {
  if (!playing_) {
    return -1;
  }
  const Sound& sound = playing_->sound;
  const double atMs =
      playing_->nextCue < sound.cues.size() ? sound.cues[playing_->nextCue].atMs : sound.lengthMs;
  const auto next =
      playing_->start + std::chrono::microseconds(static_cast<long long>(atMs * 1000));
  // With the next cue at 1500 ms and 1200.3 ms gone, 299.7 ms are left and the wait is 300. Once
  // the time is past but samples still play, it polls every 5 ms.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : kSoundPollMs;
}

void WindowBackend::FollowSound() {
  if (!playing_) {
    return;
  }
  const Sound& sound = playing_->sound;
  const double elapsedMs =
      std::chrono::duration<double, std::milli>(Clock::now() - playing_->start).count();
  bool cued = false;
  // A late wake may have passed several cues; the last of them stays in the title, which is set
  // once.
  while (playing_->nextCue < sound.cues.size() && sound.cues[playing_->nextCue].atMs <= elapsedMs) {
    title_.cue = ToUtf8(sound.cues[playing_->nextCue++].text);
    cued = true;
  }
  if (elapsedMs >= sound.lengthMs && !device_->Sounding()) {
    // The reference sound points into playing_ and must not be used after this.
    playing_.reset();
    cued = cued || !title_.cue.empty();
    title_.cue.clear();
  }
  if (cued) {
    ShowTitle();
  }
}

void WindowBackend::ShowTitle() {
  device_->SetTitle(WindowTitle(title_));
}

} // namespace platform
