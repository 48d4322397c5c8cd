#pragma once
// One program file of the game directory as vantor-setup finds it before it changes anything.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/executable_kind.h"

namespace engine {

struct DirectoryEntry {
  std::filesystem::path path;
  bool present = false;  // anything by that name, a dangling link too
  bool plainFile = false;
  bool symlink = false;
  std::filesystem::path linkTarget;
  uint64_t size = 0;
  std::string head;  // the whole file up to the stub's size limit and one byte more
  ExecutableKind kind = ExecutableKind::kOther;
  bool launcherScript = false;  // a script vantor-setup wrote
};

DirectoryEntry InspectEntry(const std::filesystem::path& path);

}  // namespace engine
