// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/host/new_names.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/host/host_io.h"

namespace platform::host {
namespace {

// Enough for the parts that killed runs may have left, and for names planted to block us.
constexpr int kNameAttempts = 100;

// Reads errno, so it must come before any cleanup call that could overwrite it.
std::error_code LastError() {
  return std::error_code(errno, std::generic_category());
}

// Tries make (0 or -1 with errno, as the calls give) on fresh names until one is free.
std::error_code MakeUnderFreeName(const std::string& beside, std::string& part,
                                  const std::function<int(const std::string&)>& make) {
  const std::string base = beside + ".vantor-setup-" + std::to_string(getpid());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    // For "GAME.EXE" and pid 812 the names run "GAME.EXE.vantor-setup-812", then "-812-1" up to
    // "-812-99".
    part = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    if (make(part) == 0) return {};
    // Only a taken name is worth another try; other errors end the search at once.
    if (errno != EEXIST) return LastError();
  }
  return std::make_error_code(std::errc::file_exists);
}

std::error_code Fill(int fd, std::string_view bytes, unsigned mode) {
  // Unlike the mode given to open, this one is not cut down by the umask.
  if (fchmod(fd, static_cast<mode_t>(mode)) != 0) return LastError();
  if (WriteFully(fd, bytes.data(), bytes.size()) != bytes.size()) return LastError();
  if (fsync(fd) != 0) return LastError();
  return {};
}

}  // namespace

std::error_code CreatePartFile(const std::string& beside, std::string_view bytes, unsigned mode,
                               std::string& part) {
  int fd = -1;
  std::error_code error = MakeUnderFreeName(beside, part, [&fd](const std::string& name) {
    // O_EXCL fails with EEXIST on any existing name, even a dangling link, which is what moves the
    // search on. The file stays private to its owner until Fill sets the real mode.
    fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
              S_IRUSR | S_IWUSR);
    return fd < 0 ? -1 : 0;
  });
  // Nothing was created, and part may name another run's file, so it must not be unlinked.
  if (error) return error;
  error = Fill(fd, bytes, mode);
  // close runs in either case and can report a late write error, but the first error is kept.
  if (close(fd) != 0 && !error) error = LastError();
  if (error) unlink(part.c_str());
  return error;
}

std::error_code CreatePartLink(const std::string& target, const std::string& beside,
                               std::string& part) {
  return MakeUnderFreeName(beside, part, [&target](const std::string& name) {
    return symlink(target.c_str(), name.c_str());
  });
}

void IgnoreFileSizeSignal() {
  // This holds for the whole process and is inherited across execve.
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform::host
