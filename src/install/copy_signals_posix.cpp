/*
 * Routes the stop signals to a handler that sets one flag for the whole process, and ignores
 * SIGPIPE while the object lives. The constructor keeps the former actions in Saved and the
 * destructor puts them back, so two objects alive at once would share the flag.
 */
#include "install/copy_signals.h"

#include <array>
#include <csignal>

namespace install {

namespace {

constexpr std::array<int, 3> kStopSignals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler reaches nothing but a flag of this kind.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
  stopRequested = 1;
}

} // namespace

struct CopySignals::Saved {
  std::array<struct sigaction, kStopSignals.size()> stop{};
  struct sigaction brokenPipe {};
};

CopySignals::CopySignals() : saved_(std::make_unique<Saved>()) {
  // Cleared before the handlers are set, or a signal arriving in between would be forgotten.
  stopRequested = 0;
  struct sigaction request {};
  request.sa_handler = RequestStop; // without SA_RESTART: a wait breaks off
  sigemptyset(&request.sa_mask);
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], &request, &saved_->stop[i]);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &saved_->brokenPipe);
}

CopySignals::~CopySignals() {
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], &saved_->stop[i], nullptr);
  }
  sigaction(SIGPIPE, &saved_->brokenPipe, nullptr);
}

bool CopySignals::StopRequested() const {
  return stopRequested != 0;
}

} // namespace install
