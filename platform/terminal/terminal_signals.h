// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Signals while a terminal device holds the terminal. Whatever ends the program (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, a crash) first gives the terminal back in its normal state, then
// takes its default course; SIGTSTP gives it back and stops, SIGCONT takes it again. The
// handlers only write a fixed byte string and set terminal modes, both async-signal-safe.
#include <termios.h>

#include <csignal>
#include <string_view>

namespace platform::terminal {

// The terminal's modes back: colours, cursor, wrapping, and Alt's two modes as they were.
inline constexpr char kGiveModesBack[] = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?7h\x1b[?1036;1039r";
// The program's modes: wrapping at the right edge off, and Alt (or Meta) with a key sent as Esc
// and the key (xterm's modes 1039 and 1036), the terminal's own settings of both saved first.
inline constexpr char kTakeModes[] = "\x1b[?7l\x1b[?1036;1039s\x1b[?1036;1039h";
// The bytes that leave the program's screen: its modes given back, the user's own screen back.
inline constexpr char kLeaveScreen[] =
    "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?7h\x1b[?1036;1039r\x1b[?1049l";
// The bytes that take the alternate screen and the program's modes.
inline constexpr char kTakeScreen[] = "\x1b[?1049h\x1b[?7l\x1b[?1036;1039s\x1b[?1036;1039h";
// The modes given back with the alternate screen kept, cleared in the terminal's own colours:
// for a child, so that the user's own screen never flashes up between two programs that both
// draw there, and by a program on a screen its starter kept for it.
inline constexpr char kKeepScreenCleared[] =
    "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?7h\x1b[?1036;1039r\x1b[2J\x1b[H";
// After a child: the program's modes, on the alternate screen again should the child have left
// it (1047 switches without saving the cursor over the one 1049 saved, and does nothing where
// the screen is still the alternate one).
inline constexpr char kTakeScreenAgain[] = "\x1b[?1047h\x1b[?7l\x1b[?1036;1039s\x1b[?1036;1039h";
static_assert(std::string_view(kTakeScreenAgain).ends_with(kTakeModes));
static_assert(std::string_view(kLeaveScreen).starts_with(kGiveModesBack));
static_assert(std::string_view(kKeepScreenCleared).starts_with(kGiveModesBack));
static_assert(std::string_view(kTakeScreen).ends_with(kTakeModes));

// Installs the handlers for a terminal on these descriptors, with the modes to give back and
// the modes to take; `onLentScreen` for a program on a screen its starter keeps for it. False
// when the wake-up pipe cannot be made.
bool InstallTerminalSignals(int inputFd, int outputFd, const termios& normal, const termios& raw,
                            bool onLentScreen);
// Puts back the handlers that were there before.
void RemoveTerminalSignals();
// Whose the terminal is: the program's, a child's on the program's alternate screen, or no
// longer the program's at all.
enum class TerminalHolder { kNone, kProgram, kChild };
void SetTerminalHolder(TerminalHolder holder);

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
