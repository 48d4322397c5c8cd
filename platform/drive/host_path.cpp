// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/host_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/drive/directory_listing.h"
#include "platform/drive/dos_name.h"
#include "platform/drive/drive_state.h"
#include "platform/drive/host_errors.h"
#include "platform/drive/name_lookup.h"

namespace platform::drive {
namespace {

// The result has at least one component, even for an empty path, and a trailing separator yields
// an empty last one: "A\B\" gives "A", "B" and "". The views point into the caller's text, which
// must outlive them.
std::vector<std::string_view> SplitComponents(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '\\' && path[i] != '/') continue;
    parts.push_back(path.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

// Works on the text alone: "/home/u" gives "/home", and both "/home" and "/" give "/", so going up
// from the root stays there.
std::string ParentOf(const std::string& dir) {
  size_t slash = dir.rfind('/');
  return (slash == 0 || slash == std::string::npos) ? "/" : dir.substr(0, slash);
}

bool IsDirectory(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Does not follow a link, so a dangling one counts as an existing entry, while IsDirectory does
// follow links.
bool EntryExists(const std::string& hostPath) {
  struct stat st;
  return lstat(hostPath.c_str(), &st) == 0;
}

// Walks the directories of a DOS path; leaves the host directory or an error code.
uint16_t WalkDirectories(std::string& dir, const std::vector<std::string_view>& components) {
  for (std::string_view component : components) {
    // Doubled separators and the empty piece before a leading one change nothing.
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      // The parent is taken from the path walked so far, so after a linked directory it is the one
      // holding the link, not the parent of the link's target.
      dir = ParentOf(dir);
      continue;
    }
    Lookup found = FindEntry(dir, component);
    if (found.error != 0) return found.error;
    if (!found.hostName) return dos::kPathNotFound;
    std::string next = JoinHostPath(dir, *found.hostName);
    if (!IsDirectory(next)) return dos::kPathNotFound;
    dir = std::move(next);
  }
  return 0;
}

void ResolveLeaf(ResolvedPath& out, std::string_view leaf) {
  // The path names a directory itself, as "C:\WORK\" does. The walk has already arrived there, so
  // no lookup is made and leafName stays empty.
  if (leaf.empty() || leaf == "." || leaf == "..") {
    if (leaf == "..") out.hostDir = ParentOf(out.hostDir);
    out.hostPath = out.hostDir;
    out.exists = true;
    return;
  }
  out.leafName = std::string(leaf);
  Lookup found = FindEntry(out.hostDir, leaf);
  out.error = found.error;
  out.exists = found.hostName.has_value();
  // For a missing entry the path ends in the name as the program spelled it, and that is the host
  // name a create will use.
  out.hostPath = JoinHostPath(out.hostDir, found.hostName ? *found.hostName : out.leafName);
}

// Takes the text literally, with no matching of DOS names. It must begin with a slash, so rfind
// finds one. "/home/u/" gives the directory "/home/u" with an empty leaf.
ResolvedPath ResolveHostAbsolute(const std::string& path) {
  ResolvedPath out;
  size_t slash = path.rfind('/');
  out.hostDir = slash == 0 ? "/" : path.substr(0, slash);
  out.leafName = path.substr(slash + 1);
  out.hostPath = out.leafName.empty() ? out.hostDir : path;
  if (!IsDirectory(out.hostDir)) out.error = dos::kPathNotFound;
  out.exists = out.error == 0 && EntryExists(path);
  return out;
}

std::vector<RememberedDirectory>& RememberedDirectories() {
  return Drive().remembered;
}

// Each lookup scans the whole list, and past this number the oldest entry is dropped.
constexpr size_t kRememberedLimit = 64;

// The character after the prefix must be a separator, or "C:\WORK2" would count as lying under
// "C:\WORK".
bool IsUnder(std::string_view path, std::string_view top, std::string_view separators) {
  return path.compare(0, top.size(), top) == 0 &&
         (path.size() == top.size() || separators.find(path[top.size()]) != std::string::npos);
}

// For a path from the root under a remembered directory (the longest that holds it): its host
// path, and the rest of the path left to walk.
bool StartFromRemembered(std::string_view& path, std::string& hostDir) {
  std::string upper = "C:" + UpperAscii(path);
  const RememberedDirectory* best = nullptr;
  for (const RememberedDirectory& r : RememberedDirectories())
    if (IsUnder(upper, r.dosPath, "\\/") &&
        (best == nullptr || r.dosPath.size() > best->dosPath.size()))
      best = &r;
  // A remembered directory that is gone from the host is passed over, and the caller walks from
  // the root instead.
  if (best == nullptr || !IsDirectory(best->hostPath)) return false;
  hostDir = best->hostPath;
  // The remembered text less its "C:", plus one separator, comes off: "C:\WORK" takes 7 - 2 + 1 =
  // 6 characters from "\WORK\A.TXT" and leaves "A.TXT". For "\WORK" alone the limit of 5 applies
  // and the rest is empty, meaning the directory itself.
  path.remove_prefix(std::min(best->dosPath.size() - 2 + 1, path.size()));
  return true;
}

// The remembered directory, the longest, that holds a host path; nullptr when none does.
const RememberedDirectory* RememberedAbove(const std::string& hostPath) {
  const RememberedDirectory* best = nullptr;
  for (const RememberedDirectory& r : RememberedDirectories())
    if (IsUnder(hostPath, r.hostPath, "/") &&
        (best == nullptr || r.hostPath.size() > best->hostPath.size()))
      best = &r;
  return best;
}

// Takes "C:" off; false for any other drive.
bool StripDrive(std::string_view& path) {
  // A path without a drive letter counts as being on C:.
  if (path.size() < 2 || path[1] != ':') return true;
  bool driveC = path[0] == 'C' || path[0] == 'c';
  path.remove_prefix(2);
  return driveC;
}

}  // namespace

ResolvedPath ResolvePath(const Text& name) {
  std::string raw = ToString(name);
  // A name holding a NUL byte would name some other host file.
  if (raw.find('\0') != std::string::npos) return {dos::kPathNotFound, {}, {}, {}, false};
  // This test comes before the drive is taken off, so "/x" is a host path while "C:/x" is a DOS
  // path from the root.
  if (!raw.empty() && raw[0] == '/') return ResolveHostAbsolute(raw);
  std::string_view path = raw;
  if (!StripDrive(path)) return {dos::kPathNotFound, {}, {}, {}, false};
  // "C:X" has no separator after the drive, so it is relative to the working directory.
  bool fromRoot = !path.empty() && (path[0] == '\\' || path[0] == '/');
  ResolvedPath out;
  if (!fromRoot || !StartFromRemembered(path, out.hostDir))
    out.hostDir = fromRoot ? "/" : HostWorkingDirectory();
  if (out.hostDir.empty()) return {dos::kPathNotFound, {}, {}, {}, false};
  std::vector<std::string_view> components = SplitComponents(path);
  std::string_view leaf = components.back();
  components.pop_back();
  // The leaf is looked up only in a directory the walk has reached; after an error hostPath stays
  // empty.
  out.error = WalkDirectories(out.hostDir, components);
  if (out.error == 0) ResolveLeaf(out, leaf);
  return out;
}

std::string HostWorkingDirectory() {
  // Given no buffer, getcwd allocates one of the needed size, which is freed here after the copy.
  // Failure gives an empty string, which ResolvePath turns into a path not found.
  char* cwd = getcwd(nullptr, 0);
  if (cwd == nullptr) return {};
  std::string out = cwd;
  free(cwd);
  return out;
}

std::string DosPathOf(const std::string& hostPath) {
  // Under a directory a program was told, its text stays as told.
  const RememberedDirectory* r = RememberedAbove(hostPath);
  std::string dos = r != nullptr ? r->dosPath : "C:";
  std::string dir = r != nullptr ? r->hostPath : "/";
  for (std::string_view component :
       SplitComponents(std::string_view(hostPath).substr(r != nullptr ? r->hostPath.size() : 0))) {
    if (component.empty()) continue;
    dos += "\\" + DosNameIn(dir, component);
    // An alias depends on the directory holding the entry, so the host path advances alongside the
    // DOS text.
    dir = JoinHostPath(dir, component);
  }
  // With no component added only "C:" is left, which would mean the working directory, so the root
  // gets its backslash.
  return dos.size() == 2 ? "C:\\" : dos;
}

void RememberDirectory(const std::string& dosPath, const std::string& hostPath) {
  std::string upper = UpperAscii(dosPath);
  if (upper.size() <= 3) return;  // the root has no alias to keep
  std::vector<RememberedDirectory>& all = RememberedDirectories();
  // A text or a directory told anew replaces what was told before.
  std::erase_if(all, [&](const RememberedDirectory& r) {
    return r.dosPath == upper || r.hostPath == hostPath;
  });
  // Checked after the replaced entries are gone, so telling a known directory again pushes no
  // other one out.
  if (all.size() == kRememberedLimit) all.erase(all.begin());
  all.push_back({upper, hostPath});
}

}  // namespace platform::drive
