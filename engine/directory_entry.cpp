/*
 * Collects what the file system tells about one path into a DirectoryEntry, and returns early with
 * the remaining defaults when no head can be read.
 */
#include "engine/directory_entry.h"

#include "engine/host_files.h"
#include "engine/launcher_script.h"

namespace engine {

DirectoryEntry InspectEntry(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  DirectoryEntry entry;
  entry.path = path;
  std::error_code error;
  // symlink_status looks at the link itself, so a dangling link still counts as present.
  fs::file_status own = fs::symlink_status(path, error);
  entry.present = !error && fs::exists(own);
  entry.symlink = entry.present && fs::is_symlink(own);
  if (entry.symlink) entry.linkTarget = fs::read_symlink(path, error);
  // Asks for up to 50001 bytes, one more than the largest stub.
  std::optional<std::string> head = ReadHead(path, kStubSizeLimit + 1);
  if (!head) return entry;
  entry.plainFile = true;
  entry.size = fs::file_size(path, error);
  entry.head = *head;
  entry.kind = KindOfExecutable(entry.head, entry.size);
  entry.launcherScript = IsLauncherScript(entry.head);
  return entry;
}

}  // namespace engine
