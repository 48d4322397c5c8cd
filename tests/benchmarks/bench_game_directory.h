#pragma once
// What every benchmark game directory starts with: the stub as DOOM.EXE, its cells holding the
// given names, and VANTOR.CFG with the defaults.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "state/config_record.h"
#include "stub/stored_field.h"

namespace bench {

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
