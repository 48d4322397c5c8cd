// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace platform::terminal {
namespace {

constexpr std::array<int, 9> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                               SIGBUS, SIGFPE,  SIGILL, SIGABRT};
static_assert(kEndingSignals.size() == 9);
constexpr std::array<int, 3> kJobSignals = {SIGTSTP, SIGCONT, SIGWINCH};
static_assert(kJobSignals.size() == 3);

// Everything the handlers touch, set up before they are installed.
struct HeldTerminal {
  int input = -1;
  int output = -1;
  termios normal{};
  termios raw{};
  bool onLentScreen = false;
  int wake[2] = {-1, -1};
  volatile sig_atomic_t holder = static_cast<sig_atomic_t>(TerminalHolder::kNone);
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  struct sigaction previousEnding[kEndingSignals.size()]{};
  struct sigaction previousJob[kJobSignals.size()]{};
};
HeldTerminal terminal;

TerminalHolder Holder() {
  return static_cast<TerminalHolder>(terminal.holder);
}

template <unsigned long N>
void Write(const char (&bytes)[N]) {
  WriteAll(terminal.output, bytes, N - 1);
}

// At the program's end by a signal. A child on the program's alternate screen keeps its own
// modes; the screen is left all the same. A program on a lent screen leaves it to its starter.
void GiveBackForGood() {
  if (Holder() == TerminalHolder::kChild) return Write(kLeaveScreen);
  if (Holder() != TerminalHolder::kProgram) return;
  if (terminal.onLentScreen)
    Write(kGiveModesBack);
  else
    Write(kLeaveScreen);
  tcsetattr(terminal.input, TCSADRAIN, &terminal.normal);
}

// While stopped the user's shell has the terminal: its own screen, whoever kept the alternate
// one. Around a child the child does this itself.
void GiveBackForStop() {
  if (Holder() != TerminalHolder::kProgram) return;
  Write(kLeaveScreen);
  tcsetattr(terminal.input, TCSADRAIN, &terminal.normal);
}

void TakeAgain() {
  if (Holder() != TerminalHolder::kProgram || tcgetpgrp(terminal.input) != getpgrp()) return;
  tcsetattr(terminal.input, TCSADRAIN, &terminal.raw);
  Write(kTakeScreen);
}

void Wake() {
  const char byte = 0;
  [[maybe_unused]] ssize_t written = write(terminal.wake[1], &byte, 1);
}

// Installed with SA_RESETHAND: raising the signal again takes its default course.
void OnEndingSignal(int signal) {
  const int savedErrno = errno;
  GiveBackForGood();
  terminal.holder = static_cast<sig_atomic_t>(TerminalHolder::kNone);
  raise(signal);
  errno = savedErrno;
}

void OnStop(int) {
  const int savedErrno = errno;
  GiveBackForStop();
  struct sigaction ours {};
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &standard, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigaction(SIGTSTP, &ours, nullptr);
  // The kernel drops the stop of an orphaned process group: the terminal is taken back here
  // in any case, and the frame is redrawn.
  TakeAgain();
  terminal.continued = 1;
  Wake();
  errno = savedErrno;
}

void OnJobSignal(int signal) {
  const int savedErrno = errno;
  if (signal == SIGTSTP) return OnStop(signal);
  if (signal == SIGCONT) {
    TakeAgain();
    terminal.continued = 1;
  } else {
    terminal.resized = 1;
  }
  Wake();
  errno = savedErrno;
}

bool MakeWakePipe() {
  if (terminal.wake[0] >= 0) return true;
  if (pipe2(terminal.wake, O_CLOEXEC | O_NONBLOCK) == 0) return true;
  terminal.wake[0] = terminal.wake[1] = -1;
  return false;
}

// A signal the program was started with ignored (nohup, a background start) stays ignored.
void Install(int signal, void (*handler)(int), int flags, struct sigaction& previous) {
  sigaction(signal, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void WriteAll(int fd, const char* bytes, unsigned long size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<unsigned long>(written);
  }
}

bool InstallTerminalSignals(int inputFd, int outputFd, const termios& normal, const termios& raw,
                            bool onLentScreen) {
  if (!MakeWakePipe()) return false;
  terminal.input = inputFd;
  terminal.output = outputFd;
  terminal.normal = normal;
  terminal.raw = raw;
  terminal.onLentScreen = onLentScreen;
  terminal.holder = static_cast<sig_atomic_t>(TerminalHolder::kProgram);
  for (unsigned i = 0; i < kEndingSignals.size(); ++i)
    Install(kEndingSignals[i], OnEndingSignal, SA_RESETHAND, terminal.previousEnding[i]);
  for (unsigned i = 0; i < kJobSignals.size(); ++i)
    Install(kJobSignals[i], OnJobSignal, 0, terminal.previousJob[i]);
  return true;
}

void RemoveTerminalSignals() {
  terminal.holder = static_cast<sig_atomic_t>(TerminalHolder::kNone);
  for (unsigned i = 0; i < kEndingSignals.size(); ++i)
    sigaction(kEndingSignals[i], &terminal.previousEnding[i], nullptr);
  for (unsigned i = 0; i < kJobSignals.size(); ++i)
    sigaction(kJobSignals[i], &terminal.previousJob[i], nullptr);
}

void SetTerminalHolder(TerminalHolder holder) {
  terminal.holder = static_cast<sig_atomic_t>(holder);
}

int TerminalWakeFd() {
  return terminal.wake[0];
}

TerminalEvents TakeTerminalEvents() {
  char drain[64];
  while (read(terminal.wake[0], drain, sizeof drain) > 0) {
  }
  TerminalEvents events{terminal.resized != 0, terminal.continued != 0};
  terminal.resized = 0;
  terminal.continued = 0;
  return events;
}

SignalBlock::SignalBlock() {
  sigset_t block;
  sigemptyset(&block);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH})
    sigaddset(&block, signal);
  sigprocmask(SIG_BLOCK, &block, &previous_);
}

SignalBlock::~SignalBlock() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace platform::terminal
