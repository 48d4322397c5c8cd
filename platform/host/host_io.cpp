// SPDX-License-Identifier: GPL-2.0-or-later
// Whole reads and writes of host descriptors, going on after interruptions.
#include "platform/host/host_io.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace platform::host {

// Reads until count bytes are in or the file ends; -1 on a read error.
ssize_t ReadFully(int fd, void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = read(fd, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// Writes in as few write(2) calls as the host allows (one for any record of ours), so that a
// signal never leaves a record half-written. SIGXFSZ is ignored meanwhile: past the file size
// limit the write fails and the program is told the disk is full instead of being killed.
size_t WriteFully(int fd, const void* buffer, size_t count) {
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  size_t done = 0;
  while (done < count) {
    ssize_t n = write(fd, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  sigaction(SIGXFSZ, &previous, nullptr);
  return done;
}

}  // namespace platform::host
