// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the warp grid and leaving it with Esc, with the nine slots empty against the nine slots
// naming PWADs of 100 MB each (sparse, their 32 maps and a UMAPINFO in a directory at the end):
// what reading the slotted files' directories and text lumps adds.
#include "settings/warp_grid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless_device.h"
#include "platform/machine/device.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/benchmarks/bench_game_directory.h"
#include "tests/support/wad_bytes.h"

namespace {

namespace fs = std::filesystem;
constexpr uint64_t kPwadBytes = 100ull << 20;

// The lumps first, then the sparse gap, then the directory at the end, as big PWADs lay it out.
void WriteBigPwad(const fs::path& path) {
  std::vector<testing_support::LumpBytes> lumps;
  for (int map = 1; map <= 32; ++map) {
    char name[8];
    std::snprintf(name, sizeof name, "MAP%02d", map);
    lumps.push_back({name, ""});
    lumps.push_back({"THINGS", std::string(10, 't')});
  }
  lumps.push_back({"UMAPINFO", "map MAP07 { levelname = \"Dead Simple\" }"});
  const std::string small = testing_support::WadBytes("PWAD", lumps);
  const uint32_t lumpBytes = static_cast<uint32_t>(small.size() - 12 - lumps.size() * 16);
  const uint64_t directoryAt = kPwadBytes - lumps.size() * 16;
  std::string bytes = small.substr(0, 8) + testing_support::Le32Bytes(uint32_t(directoryAt)) +
                      small.substr(12, lumpBytes);
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.seekp(static_cast<std::streamoff>(directoryAt));
  out << small.substr(12 + lumpBytes);
}

const fs::path& BigPwadDirectory() {
  static const fs::path dir = [] {
    fs::path d = bench::ScratchDirectory() / "warp";
    fs::create_directories(d);
    for (int n = 1; n <= 9; ++n) WriteBigPwad(d / ("BIG" + std::to_string(n) + ".WAD"));
    return d;
  }();
  return dir;
}

// Argument: how many slots name one of the big PWADs.
void BM_WarpGridOpenedAndLeft(benchmark::State& state) {
  fs::current_path(BigPwadDirectory());
  platform::HeadlessDevice device{25};
  platform::InstallDevice(&device);
  ResetFrontEndState();
  ConfigDefaults(Config);
  Game = {true, 3, "DOOM2.WAD"};
  for (int n = 1; n <= state.range(0); ++n)
    SlotTexts[n] = Text(("BIG" + std::to_string(n) + ".WAD").c_str());
  for (auto _ : state) {
    device.Key(27);
    WarpGrid();
  }
  platform::CloseDisplay();
}
BENCHMARK(BM_WarpGridOpenedAndLeft)
    ->ArgName("slotted_100MB_pwads")
    ->Arg(0)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
