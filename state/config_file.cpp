// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/config_file.h"

#include "platform/dos_files.h"
#include "state/config_record.h"
#include "state/front_end_state.h"

namespace {

Text ConfigFileName() {
  return GameDirectory + "VANTOR.CFG";
}

bool ReadConfig(dos::File& file) {
  uint8_t bytes[kConfigRecordSize];
  dos::ReadRecord(file, bytes);
  if (dos::IoResult() != 0) return false;
  DecodeConfigRecord(bytes, Config);
  return true;
}

using FileWrite = void (*)(const Text& name, const Text& scratchName, const void* bytes,
                           uint16_t count);

bool WriteConfig(FileWrite write) {
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(Config, bytes);
  write(ConfigFileName(), GameDirectory + "VANTOR.$$$", bytes, kConfigRecordSize);
  return dos::IoResult() == 0;
}

// What stands under the name is no record of ours: a link to it would lead to someone's file, so
// the name gets a file of its own. Failures here are not reported: the program goes on with the
// defaults in memory.
void WriteNewConfigFile() {
  ConfigDefaults(Config);
  WriteConfig(dos::ReplaceFile);
}

}  // namespace

void LoadConfig(bool forced) {
  dos::File file;
  dos::Reset(file, ConfigFileName(), kConfigRecordSize);
  bool opened = dos::IoResult() == 0;
  if (opened && !forced) {
    bool read = ReadConfig(file);
    dos::Close(file);
    dos::IoResult();
    if (!read) LoadConfig(true);
    return;
  }
  if (opened) {
    dos::Close(file);
    dos::IoResult();
  }
  WriteNewConfigFile();
}

// Through a scratch file beside it: a kill or a full disk leaves the old record whole, and
// whatever follows the record in the file stays. A link to a record is a shared configuration,
// saved where it leads.
bool SaveConfig() {
  return WriteConfig(dos::RewriteFileStart);
}
