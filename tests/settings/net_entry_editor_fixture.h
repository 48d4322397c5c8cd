// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The network entry editor's tests: the main screen's five summaries drawn as the main loop
// starts, and a short notation for key scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "settings/net_entry_editor.h"
#include "settings/net_summary.h"
#include "state/front_end_state.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/temp_dir.h"

namespace settings_testing {

using bios::ExtendedKey;

inline const Area kEditor = {10, 7, 67, 17};
inline const Area kLegendBelow = {30, 18, 52, 20};
inline const Area kNetPanel = {56, 18, 80, 22};
inline const testing_support::AttributeLegend kEditorColours = {
    {'r', 0x40}, {'y', 0x4E}, {'w', 0x4F}, {'k', 0xF0},
    {'.', 0x13}, {'s', 0x8E}, {'S', 0x8F}, {'m', 0x8C}};

class NetEntryEditorTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    for (uint8_t n = 5; n >= 1; --n) {
      MarkNetEntry(n);
      NetEntrySummary(n, 15);
    }
  }
  // Keys as letters: d Down, u Up, e Enter, s Space, x Esc, p a pause; others typed.
  void Script(const char* keys) {
    for (const char* k = keys; *k != '\0'; ++k) {
      switch (*k) {
        case 'd':
          keys_().Extended(ExtendedKey::kDown);
          break;
        case 'u':
          keys_().Extended(ExtendedKey::kUp);
          break;
        case 'e':
          keys_().Key(13);
          break;
        case 's':
          keys_().Key(32);
          break;
        case 'x':
          keys_().Key(27);
          break;
        case 'p':
          keys_().Pause();
          break;
        default:
          keys_().Key(static_cast<uint8_t>(*k));
      }
    }
  }
  void Look(std::vector<std::string>& text, std::vector<std::string>& colours, const Area& area) {
    keys_().Pause([&text, &colours, area] {
      text = TextRows(area);
      colours = AttributeRows(area, kEditorColours);
    });
  }
  // Opens the editor of entry n over the script, which must be read to its end; returns whether
  // it handed a serial game off.
  bool RunEditor(char n = '1') {
    const bool handedOff = NetEntryEditor(static_cast<uint8_t>(n - '0'));
    EXPECT_TRUE(keys_().ScriptDone());
    return handedOff;
  }
  platform::HeadlessDevice& keys_() { return keys(); }
};

// The editor in a game directory of its own, where R can write the batch file.
class NetEntryEditorRunTest : public NetEntryEditorTest {
 protected:
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDirectory inDir{dir.path()};
};

}  // namespace settings_testing
