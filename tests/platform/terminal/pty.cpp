// SPDX-License-Identifier: GPL-2.0-or-later
#include "pty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace terminal_testing {

// Creates a pseudo-terminal pair and keeps both descriptors for the object's life, so that a test
// can play the terminal through the master while the device uses the slave. The master must be
// granted and unlocked before the slave can be opened by name; the size is set last, through the
// same Resize that tests call later.
Pty::Pty(uint16_t columns, uint16_t rows) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) std::abort();
  slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) std::abort();
  Resize(columns, rows);
}

Pty::~Pty() {
  close(slave_);
  if (master_ >= 0) close(master_);
}

void Pty::Resize(uint16_t columns, uint16_t rows) const {
  winsize size{};
  size.ws_col = columns;
  size.ws_row = rows;
  ioctl(master_, TIOCSWINSZ, &size);
}

void Pty::Type(const std::string& bytes) const {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    std::abort();
}

void Pty::MakeRaw() const {
  termios modes{};
  tcgetattr(slave_, &modes);
  cfmakeraw(&modes);
  tcsetattr(slave_, TCSANOW, &modes);
}

std::string Pty::Drain() const {
  std::string out;
  char buffer[4096];
  pollfd fd{master_, POLLIN, 0};
  // After 100 ms without output the loop ends; anything sent later is left for the next call.
  while (poll(&fd, 1, 100) > 0 && (fd.revents & POLLIN)) {
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count <= 0) break;
    out.append(buffer, static_cast<size_t>(count));
  }
  return out;
}

void Pty::CloseMaster() {
  close(master_);
  // Tells the destructor not to close a number that may belong to another file by then.
  master_ = -1;
}

void Pty::BecomeControllingTerminal() const {
  ioctl(slave_, TIOCSCTTY, 0);
}

}  // namespace terminal_testing
