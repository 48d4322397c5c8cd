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

// Through a scratch file beside it: a kill or a full disk leaves the old record whole, and
// whatever follows the record in the file stays.
bool WriteConfig() {
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(Config, bytes);
  dos::RewriteFileStart(ConfigFileName(), GameDirectory + "VANTOR.$$$", bytes, kConfigRecordSize);
  return dos::IoResult() == 0;
}

// Failures here are not reported: the program goes on with the defaults in memory.
void WriteNewConfigFile() {
  ConfigDefaults(Config);
  WriteConfig();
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
  return WriteConfig();
}
