// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the settings screens' tests share: a fresh 25-row machine whose screen is covered with a
// pattern that no settings screen draws, the default configuration record, and a look at which
// cells changed since a moment of the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/console.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/support/screen_rows.h"
#include "tests/support/toolkit_machine.h"

namespace settings_testing {

using testing_support::Area;
using testing_support::AttributeRows;
using testing_support::TextRows;
using testing_support::VisiblePage;

inline bool Inside(const Area& area, unsigned x, unsigned y) {
  return x >= area.x1 && x <= area.x2 && y >= area.y1 && y <= area.y2;
}

// The cells, as "(x,y)", that differ from before and lie in none of the allowed areas.
inline std::vector<std::string> ChangedOutside(const std::vector<uint8_t>& before,
                                               std::initializer_list<Area> allowed) {
  const std::vector<uint8_t> now = VisiblePage(static_cast<unsigned>(before.size() / 160));
  std::vector<std::string> cells;
  for (unsigned i = 0; i < now.size(); i += 2) {
    const unsigned x = i % 160 / 2 + 1, y = i / 160 + 1;
    if (now[i] == before[i] && now[i + 1] == before[i + 1]) continue;
    bool inside = false;
    for (const Area& area : allowed) inside = inside || Inside(area, x, y);
    if (!inside) cells.push_back("(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
  return cells;
}

// Network entry 1 of a new configuration file.
inline NetEntry DefaultNetEntry() {
  ConfigRecord record;
  ConfigDefaults(record);
  return record.NetEntries[0];
}

using testing_support::Filled;
using testing_support::Repeat;

class SettingsTest : public testing_support::ToolkitTest {
 protected:
  void SetUp() override {
    ResetFrontEndState();
    ConfigDefaults(Config);
    CoverScreen();
  }

  // Dots in cyan on blue everywhere, the whole screen as the window, attribute 0x1E.
  static void CoverScreen(uint8_t rows = 25) {
    uint8_t* video = bios::VideoMemory();
    for (unsigned i = 0; i < rows * 160u; i += 2) {
      video[i] = '.';
      video[i + 1] = 0x13;
    }
    crt::Window(1, 1, 80, rows);
    crt::SetTextAttr(0x1E);
  }
};

}  // namespace settings_testing
