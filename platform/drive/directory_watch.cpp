// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/directory_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/drive/drive_state.h"

namespace platform::drive {
namespace {

// What changes a directory's names; its entries' own changes do not.
constexpr uint32_t kNameChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

DirectoryWatcher& TheWatcher() {
  return Drive().watcher;
}

}  // namespace

bool WatchDirectory(const std::string& hostDir) {
  DirectoryWatcher& w = TheWatcher();
  // Opened at the first watch and shared by later ones; non-blocking, so that TakeDirectoryChanges
  // can drain it without waiting.
  if (w.descriptor < 0) w.descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (w.descriptor < 0) return false;
  int watch = inotify_add_watch(w.descriptor, hostDir.c_str(), kNameChanges | IN_ONLYDIR);
  if (watch < 0) return false;
  // inotify returns the same number for a directory it already watches, so two paths to one
  // directory share an entry here.
  std::vector<std::string>& paths = w.paths[watch];
  if (std::find(paths.begin(), paths.end(), hostDir) == paths.end()) paths.push_back(hostDir);
  return true;
}

void UnwatchDirectory(const std::string& hostDir) {
  DirectoryWatcher& w = TheWatcher();
  for (auto it = w.paths.begin(); it != w.paths.end(); ++it) {
    if (std::erase(it->second, hostDir) == 0) continue;
    // The kernel's watch goes only with its last path; erasing the entry invalidates the iterator,
    // hence the return right after.
    if (it->second.empty()) inotify_rm_watch(w.descriptor, it->first), w.paths.erase(it);
    return;
  }
}

DirectoryChanges TakeDirectoryChanges() {
  DirectoryWatcher& w = TheWatcher();
  DirectoryChanges out;
  if (w.descriptor < 0) return out;
  char buffer[4096];
  for (ssize_t got; (got = read(w.descriptor, buffer, sizeof buffer)) > 0;) {
    for (size_t at = 0; at + sizeof(inotify_event) <= static_cast<size_t>(got);) {
      inotify_event event;
      // Copied out, as the byte buffer need not be aligned for the struct; the event.len bytes of
      // name behind it are skipped.
      std::memcpy(&event, buffer + at, sizeof event);
      at += sizeof event + event.len;
      // An overflow notice carries watch -1, which has no paths, so the flag is set before the
      // lookup passes over it.
      out.lost = out.lost || (event.mask & IN_Q_OVERFLOW) != 0;
      auto found = w.paths.find(event.wd);
      if (found == w.paths.end()) continue;
      out.changed.insert(out.changed.end(), found->second.begin(), found->second.end());
      if (event.mask & IN_IGNORED) w.paths.erase(found);  // the directory is gone
    }
  }
  return out;
}

}  // namespace platform::drive
