#pragma once
// Signals while a terminal device holds the terminal. Whatever ends the program (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, a crash) first gives the terminal back in its normal state, then
// takes its default course; SIGTSTP gives it back and stops, SIGCONT takes it again. The
// handlers only write a fixed byte string and set terminal modes, both async-signal-safe.
#include <termios.h>

#include <csignal>

namespace platform::terminal {

// The bytes that leave the program's screen: colours, cursor and wrapping back to normal, the
// user's own screen back.
inline constexpr char kLeaveScreen[] = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?7h\x1b[?1049l";
// The bytes that take the alternate screen, with wrapping at the right edge off.
inline constexpr char kTakeScreen[] = "\x1b[?1049h\x1b[?7l";

// Installs the handlers for a terminal on these descriptors, with the modes to give back and
// the modes to take. False when the wake-up pipe cannot be made.
bool InstallTerminalSignals(int inputFd, int outputFd, const termios& normal, const termios& raw);
// Puts back the handlers that were there before.
void RemoveTerminalSignals();
// Whether the terminal is in the program's state (not while a child program has it).
void SetTerminalHeld(bool held);

// Readable whenever a resize or a continue has come since the last TakeTerminalEvents.
int TerminalWakeFd();
struct TerminalEvents {
  bool resized = false;
  bool continued = false;
};
TerminalEvents TakeTerminalEvents();

// Keeps the signals that act on the terminal from cutting a frame in half while it lives.
class SignalBlock {
 public:
  SignalBlock();
  ~SignalBlock();
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

 private:
  sigset_t previous_;
};

// Writes all bytes, going on after interruptions; async-signal-safe.
void WriteAll(int fd, const char* bytes, unsigned long size);

}  // namespace platform::terminal
