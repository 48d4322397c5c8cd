// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/run_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/dosbox/dosbox_config.h"
#include "platform/dosbox/tree_removal.h"
#include "platform/exec/stale_entries.h"

namespace platform::dosbox {
namespace {

// Followed by the starter's pid, so that the directory of a starter killed while DOSBox ran can
// be told from one in use.
constexpr std::string_view kRunPrefix = "vantor-dosbox-";

// DOSBox's mount lines take a quoted path and no escapes, so the directory's own path must be
// plain; TMPDIR is used when it is.
std::string TempBase() {
  const char* tmp = getenv("TMPDIR");
  std::string_view base = tmp != nullptr ? tmp : "";
  bool plain = !base.empty() && base[0] == '/' &&
               base.find_first_not_of(
                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                   "0123456789/._-") == std::string_view::npos;
  return plain ? std::string(base) : "/tmp";
}

bool WriteFile(const std::string& path, const std::string& text) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return false;
  bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && written;
}

// The temporary directory may be shared: only our own directories there are ours to remove.
void RemoveIfOurs(int directoryFd, const char* name) {
  struct stat st;
  if (fstatat(directoryFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
      st.st_uid == getuid())
    RemoveTree(directoryFd, name);
}

}  // namespace

RunDirectory::~RunDirectory() {
  if (!path_.empty()) RemoveTree(AT_FDCWD, path_.c_str());
}

bool RunDirectory::Make(const DosCommand& command, const std::string& currentDir,
                        std::string& failure) {
  std::string pattern =
      TempBase() + "/" + std::string(kRunPrefix) + std::to_string(getpid()) + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    failure = "Cannot make a directory for DOSBox in " + TempBase() + ": " + strerror(errno) + ".";
    return false;
  }
  path_ = buffer.data();
  bool made = symlink(currentDir.c_str(), (path_ + "/C").c_str()) == 0 &&
              mkdir((path_ + "/D").c_str(), 0700) == 0;
  for (const auto& [name, target] : command.links)
    made = made && symlink(target.c_str(), (path_ + "/D/" + name).c_str()) == 0;
  made = made && WriteFile(ConfigPath(), DosBoxConfig(command, path_));
  if (!made) failure = "Cannot prepare DOSBox's directory " + path_ + ": " + strerror(errno) + ".";
  return made;
}

void RemoveStaleRunDirectories() {
  exec::RemoveStaleEntries(TempBase().c_str(), kRunPrefix, RemoveIfOurs);
}

}  // namespace platform::dosbox
