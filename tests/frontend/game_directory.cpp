#include "tests/frontend/game_directory.h"

#include <algorithm>

#include "frontend/start_up.h"
#include "frontend/state/hand_off.h"
#include "platform/bios.h"
#include "settings/net_entries.h"
#include "stub/stored_field.h"

namespace frontend_testing {

std::string StubBytes(const std::array<std::string, 9>& cells, unsigned size) {
  std::string bytes(std::max(size, static_cast<unsigned>(kStoredFieldEnd)), '\0');
  for (unsigned i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  bytes[kStoredFieldOffset] = static_cast<char>(kStoredFieldLength);
  for (unsigned n = 0; n < kSlotCount; ++n) {
    std::string cell = cells[n].substr(0, kSlotNameLength);
    cell.resize(kSlotNameLength, ' ');
    bytes.replace(kFirstCellOffset + n * kSlotCellSize, kSlotCellSize, cell + " ");
  }
  return bytes.substr(0, size);
}

std::string TakeHandedOffCharacters() {
  std::string characters;
  while (!bios::KeyBuffer().Empty())
    characters += static_cast<char>(bios::KeyBuffer().Take() & 0xFF);
  return characters;
}

GameDirectoryTest::GameDirectoryTest() {
  WriteStub({"", "", "", "", "", "", "", "", ""});
}

bool GameDirectoryTest::Start(uint8_t rows) {
  machine.reset();
  machine = std::make_unique<testing_support::HeadlessMachine>(rows);
  CurrentNetEntry = 0;
  LastKey = 0;
  return StartUp();
}

}  // namespace frontend_testing
