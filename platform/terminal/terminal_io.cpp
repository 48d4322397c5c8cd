// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/terminal_io.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/terminal/terminal_signals.h"

namespace platform::terminal {

// Carries modes, size and bytes between the program and a terminal reached through two
// descriptors: modes and keys go through the input one, frames through the output one. The modes
// saved here are the base RawModes edits, so this call has to succeed first. WaitForInput then
// watches the input together with the signal handlers' wake-up pipe, and its answer tells the
// caller whether ReadAvailable has bytes to fetch.
bool TerminalIo::ReadNormalModes() {
  return tcgetattr(input_, &normal_) == 0;
}

termios TerminalIo::RawModes() const {
  termios raw = normal_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // A read returns as soon as one byte is there, with no timer.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void TerminalIo::SetModes(const termios& modes) const {
  tcsetattr(input_, TCSADRAIN, &modes);
}

std::optional<TerminalSize> TerminalIo::Size() const {
  winsize size{};
  // The input is asked only when the output cannot tell, as when it is redirected.
  if (ioctl(output_, TIOCGWINSZ, &size) != 0 && ioctl(input_, TIOCGWINSZ, &size) != 0)
    return std::nullopt;
  // Serial lines and some terminal hosts report no size at all: the PC's own screen then.
  if (size.ws_col == 0 || size.ws_row == 0) return TerminalSize{80, 25};
  return TerminalSize{size.ws_col, size.ws_row};
}

void TerminalIo::Write(std::string_view bytes) const {
  if (bytes.empty()) return;
  SignalBlock block;
  WriteAll(output_, bytes.data(), bytes.size());
}

TerminalIo::Wait TerminalIo::WaitForInput(int timeoutMs) const {
  pollfd fds[2] = {{input_, POLLIN, 0}, {TerminalWakeFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeoutMs);
  // A signal that interrupts the wait counts as an event, not as a hangup.
  if (ready < 0) return errno == EINTR ? Wait::kEvent : Wait::kHangup;
  if (ready == 0) return Wait::kTimeout;
  // Events go before input; unread keys stay readable for the next wait.
  if (fds[1].revents & POLLIN) return Wait::kEvent;
  if (fds[0].revents & POLLIN) return Wait::kInput;
  return Wait::kHangup;
}

bool TerminalIo::ReadAvailable(std::string& bytes) const {
  char buffer[256];
  for (;;) {
    const ssize_t count = read(input_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.append(buffer, static_cast<size_t>(count));
    return true;
  }
}

}  // namespace platform::terminal
