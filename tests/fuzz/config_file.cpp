// VANTOR.CFG of any size and content: after LoadConfig and SaveConfig the file is exactly the
// record it held (with any longer tail untouched), or, when it was too short, the defaults.
#include "frontend/state/config_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "frontend/state/config_record.h"
#include "frontend/state/game_state.h"
#include "platform/dos_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

void EnterScratchDirectory() {
  static bool entered = false;
  if (entered) return;
  const auto dir = std::filesystem::temp_directory_path() / "vantor-fuzz-config";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  GameDirectory = dos::CurrentDirectory();
  if (GameDirectory.size() == 0 || GameDirectory[GameDirectory.size() - 1] != '\\') {
    GameDirectory = GameDirectory + "\\";
  }
  entered = true;
}

void WriteBytes(const Bytes& bytes) {
  std::ofstream out("VANTOR.CFG", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes() {
  std::ifstream in("VANTOR.CFG", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes DefaultBytes() {
  ConfigRecord defaults;
  ConfigDefaults(defaults);
  uint8_t bytes[kConfigRecordSize];
  EncodeConfigRecord(defaults, bytes);
  return Bytes(bytes, bytes + kConfigRecordSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchDirectory();
  const Bytes original(data, data + size);
  WriteBytes(original);
  LoadConfig(false);
  if (!SaveConfig()) std::abort();
  const Bytes expected = size < kConfigRecordSize ? DefaultBytes() : original;
  if (ReadBytes() != expected) std::abort();
  return 0;
}
