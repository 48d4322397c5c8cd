#include "state/config_file.h"

#include "platform/dos_files.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_state.h"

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

bool WriteConfig(dos::File& file) {
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(Config, bytes);
  dos::Seek(file, 0);
  dos::WriteRecord(file, bytes);
  bool written = dos::IoResult() == 0;
  dos::Close(file);
  return dos::IoResult() == 0 && written;
}

// Failures here are not reported: the program goes on with the defaults in memory.
void WriteNewConfigFile() {
  dos::File file;
  dos::Rewrite(file, ConfigFileName(), kConfigRecordSize);
  ConfigDefaults(Config);
  if (dos::IoResult() == 0) WriteConfig(file);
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

bool SaveConfig() {
  dos::File file;
  dos::Reset(file, ConfigFileName(), kConfigRecordSize);
  if (dos::IoResult() != 0) {
    dos::Rewrite(file, ConfigFileName(), kConfigRecordSize);
    if (dos::IoResult() != 0) return false;
  }
  return WriteConfig(file);
}
