// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What every benchmark game directory starts with: the stub as DOOM.EXE, its cells holding the
// given names, and VANTOR.CFG with the defaults; and the scratch directory that holds them.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "state/config_record.h"
#include "stub/stored_field.h"

namespace bench {

// The benchmark's own directory under the temporary one, removed when the program ends. Its
// path outlives the static objects, whose destruction runs before a removal registered while
// they were being made.
inline const std::filesystem::path& ScratchDirectory() {
  static const std::filesystem::path& dir = *[] {
    auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                           ("vantor-bench-" + std::to_string(getpid())));
    std::filesystem::create_directories(*path);
    std::atexit([] { std::filesystem::remove_all(ScratchDirectory()); });
    return path;
  }();
  return dir;
}

inline void WriteStubAndDefaultConfig(const std::filesystem::path& dir, std::string_view cells) {
  std::string stub(4096, '\0');
  stub[kStoredFieldOffset] = static_cast<char>(kStoredFieldLength);
  for (int i = kFirstCellOffset; i < kStoredFieldEnd; ++i) stub[i] = ' ';
  stub.replace(kFirstCellOffset, cells.size(), cells);
  std::ofstream(dir / "DOOM.EXE", std::ios::binary) << stub;
  uint8_t record[kConfigRecordSize];
  ConfigRecord defaults;
  ConfigDefaults(defaults);
  EncodeConfigRecord(defaults, record);
  std::ofstream(dir / "VANTOR.CFG", std::ios::binary)
      .write(reinterpret_cast<const char*>(record), sizeof record);
}

}  // namespace bench
