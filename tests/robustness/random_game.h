// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A game directory of random make for the robustness runs: the files a user's directory may
// really hold, at their worst, and the checks of what the front-end left of them.
#include <cstdint>
#include <random>
#include <string>

#include "state/config_record.h"
#include "tests/support/temp_dir.h"

namespace robustness {

// A number from 0 to below n.
inline unsigned Roll(std::mt19937& random, unsigned n) {
  return static_cast<unsigned>(random() % n);
}

struct RandomGame {
  // Writes DOOM.EXE, VANTOR.CFG and the WAD files into dir.
  static RandomGame Make(const testing_support::TempDir& dir, std::mt19937& random);

  // DOOM.EXE has its size and every byte outside the nine 12-byte name cells.
  void ExpectStubKeptOutsideItsCells(const testing_support::TempDir& dir) const;
  // VANTOR.CFG is the record, then the rest of a longer original unchanged; a shorter original
  // is gone, replaced by the record alone.
  void ExpectConfigurationWhole(const testing_support::TempDir& dir,
                                const ConfigRecord& record) const;

  uint8_t rows = 25;
  std::string stub;
  std::string config;
};

}  // namespace robustness
