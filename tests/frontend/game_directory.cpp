// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/frontend/game_directory.h"

#include <algorithm>

#include "frontend/start_up.h"
#include "platform/bios.h"
#include "screen/screen_state.h"
#include "state/front_end_state.h"
#include "stub/stored_field.h"

namespace frontend_testing {

std::string StubBytes(const std::array<std::string, 9>& cells, unsigned size) {
  // Built long enough for the whole field even when a smaller size is asked for, so the writes
  // below stay in range; the last line then cuts it, which can leave a stub whose field is
  // incomplete.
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

std::vector<std::string> ShownRows(const testing_support::Area& area) {
  const std::string fill = "⋅";
  std::vector<std::string> rows = testing_support::TextRows(area);
  for (std::string& row : rows) {
    // Spaces and fill can alternate at the end of a row. The fill takes several bytes in UTF-8, so
    // it is removed as a whole.
    while (!row.empty()) {
      if (row.back() == ' ')
        row.pop_back();
      else if (row.size() >= fill.size() && row.ends_with(fill))
        row.resize(row.size() - fill.size());
      else
        break;
    }
  }
  return rows;
}

std::string TakeHandedOffCharacters() {
  std::string characters;
  // The low byte of a keystroke is its character, the high byte its scan code.
  while (!bios::KeyBuffer().Empty())
    characters += static_cast<char>(bios::KeyBuffer().Take() & 0xFF);
  return characters;
}

GameDirectoryTest::GameDirectoryTest() {
  WriteStub({"", "", "", "", "", "", "", "", ""});
}

bool GameDirectoryTest::Start(uint8_t rows) {
  // Destroys the old machine first; assignment alone would build the new one before tearing the
  // old one down.
  machine.reset();
  machine = std::make_unique<testing_support::HeadlessMachine>(rows);
  ResetScreenState();
  ResetFrontEndState();
  return StartUp();
}

}  // namespace frontend_testing
