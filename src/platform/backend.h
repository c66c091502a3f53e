// What a backend gives the machine: input when the program waits, the picture, sound.
#pragma once

namespace platform {

class Machine;
struct Sound;

// Thrown to end the program with a status (script used up, window closed).
struct ProgramExit {
  int status = 0;
};

class Backend {
public:
  virtual ~Backend() = default;
  // Called when the program waits and nothing is queued: queue at least one
  // input into the machine, or throw ProgramExit. Sleeps while waiting.
  virtual void AwaitInput(Machine& machine) = 0;
  // Shows the picture drawn so far, then sounds a short beep to its end.
  virtual void Beep(Machine& machine) = 0;
  // Called every few milliseconds while the program waits on a device (the
  // printer): keeps the window answering, closing it included (ProgramExit).
  virtual void WhileWaiting(Machine&) {}
  // The screen on show now has other command keys (Machine::CommandKeys).
  virtual void CommandKeysChanged(Machine&) {}
  // Starts the sound in place of what sounds and returns at once; an empty
  // sound ends it. Headless nothing sounds.
  virtual void Play(Machine&, const Sound&) {}
  // The caption beside the screen changed (Machine::Caption).
  virtual void CaptionChanged(Machine&) {}
};

} // namespace platform
