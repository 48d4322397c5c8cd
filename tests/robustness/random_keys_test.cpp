// SPDX-License-Identifier: GPL-2.0-or-later
// Long random key streams against the whole front-end on the headless machine, each in a game
// directory of random make: a stub with random bytes around (and in) its field, a VANTOR.CFG of
// random size and content, and WAD files with odd names. Whatever happens on screen, the run
// must end, the stub must keep every byte outside its nine name cells, and VANTOR.CFG must be
// exactly the record in memory (behind it, the longer original's tail) when the run is over.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "frontend/main_loop.h"
#include "frontend/start_up.h"
#include "platform/dos_env.h"
#include "platform/headless/headless_device.h"
#include "platform/scan_codes.h"
#include "screen/screen_state.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "stub/stored_field.h"
#include "tests/robustness/random_game.h"
#include "tests/support/headless_machine.h"
#include "tests/support/temp_dir.h"

namespace {

using bios::ExtendedKey;
using bios::Keystroke;
using robustness::RandomGame;
using robustness::Roll;

constexpr unsigned kRuns = 100;
// Each run is one long stream, typed into the front-end started again and again in the same
// directory, as a user would: every start must take what the one before it left.
constexpr unsigned kSessionsPerRun = 12;
constexpr unsigned kKeysPerSession = 250;
// Enough to close every panel, editor and pick list that may be open, and the main loop.
constexpr unsigned kClosingEscapes = 40;
constexpr unsigned kStepLimit = kKeysPerSession + kClosingEscapes + 10;

unsigned ReadsPastScript = 0;
void CountReadPastScript(const char*) {
  ++ReadsPastScript;
}

constexpr uint16_t kEsc = Keystroke(27, 0x01);
constexpr uint16_t kNavigationKeys[] = {
    Keystroke(ExtendedKey::kUp),
    Keystroke(ExtendedKey::kDown),
    Keystroke(ExtendedKey::kLeft),
    Keystroke(ExtendedKey::kRight),
    Keystroke(ExtendedKey::kHome),
    Keystroke(ExtendedKey::kEnd),
    Keystroke(ExtendedKey::kPageUp),
    Keystroke(ExtendedKey::kPageDown),
    Keystroke(ExtendedKey::kInsert),
    Keystroke(ExtendedKey::kDelete),
    Keystroke(13, 0x1C),
    Keystroke(8, 0x0E),
    Keystroke(' ', 0x39),
    Keystroke(0, 0x31) /* Alt-N */,
    Keystroke(0, 0x2E) /* Alt-C */,
};
static_assert(sizeof kNavigationKeys / sizeof kNavigationKeys[0] == 15);

// Esc and the hand-off letters end a session; they come only from their own rare branches, so
// that a session lasts long enough to wander through every screen.
bool EndsSession(uint16_t key) {
  const auto character = static_cast<uint8_t>(key & 0xFF);
  return character == 27 || character == 'r' || character == 'R' || character == 's' ||
         character == 'S' || character == 't' || character == 'T';
}

uint16_t AnyOtherKey(uint16_t key) {
  return EndsSession(key) ? Keystroke('.', 0x34) : key;
}

uint16_t RandomKey(std::mt19937& random, bool viewerReachable) {
  const unsigned roll = Roll(random, 1000);
  if (roll < 620) return kNavigationKeys[Roll(random, 15)];
  if (roll < 680) return Keystroke(static_cast<uint8_t>('1' + Roll(random, 5)), 0);
  if (roll < 683) return Keystroke(static_cast<uint8_t>("rstRST"[Roll(random, 6)]), 0);
  if (roll < 713)
    return Keystroke(static_cast<uint8_t>(viewerReachable ? 'c' : "ic"[Roll(random, 2)]), 0);
  if (roll < 733) return kEsc;
  if (roll < 950) return AnyOtherKey(Keystroke(static_cast<uint8_t>(32 + Roll(random, 95)), 0));
  return AnyOtherKey(static_cast<uint16_t>(random()));
}

// The viewer is a real child program; with list.com on PATH the runs would start it.
bool ViewerReachable() {
  return !dos::FSearch("LIST.COM", ".;" + dos::GetEnv("PATH")).empty();
}

void RunFrontEnd(platform::HeadlessDevice& device, std::mt19937& random) {
  const bool viewer = ViewerReachable();
  for (unsigned i = 0; i < kKeysPerSession; ++i) device.Key(RandomKey(random, viewer));
  for (unsigned i = 0; i < kClosingEscapes; ++i) device.Key(kEsc);
  ResetScreenState();
  ResetFrontEndState();
  if (!StartUp()) return;
  StartMainLoop();
  unsigned steps = 0;
  while (MainLoopStep() && ++steps < kStepLimit) {
  }
  EXPECT_LT(steps, kStepLimit) << "the main loop outlived its keys";
  ShutDown();
}

TEST(RandomKeyStream, LeavesTheStubOutsideItsCellsAndTheConfigurationWhole) {
  for (unsigned run = 1; run <= kRuns; ++run) {
    std::mt19937 random(run);
    testing_support::TempDir dir;
    testing_support::ScopedCurrentDirectory inside(dir.path());
    RandomGame game = RandomGame::Make(dir, random);
    for (unsigned session = 1; session <= kSessionsPerRun; ++session) {
      SCOPED_TRACE("seed " + std::to_string(run) + ", session " + std::to_string(session));
      {
        testing_support::HeadlessMachine machine(game.rows);
        platform::SetScriptExhaustedHandler(CountReadPastScript);
        RunFrontEnd(machine.device(), random);
      }
      game.ExpectStubKeptOutsideItsCells(dir);
      game.ExpectConfigurationWhole(dir, Config);
      game.config = dir.Read("VANTOR.CFG");
      if (HasFailure()) return;
    }
  }
}

}  // namespace
