// SPDX-License-Identifier: GPL-2.0-or-later
// The front-end's main screen and a key's change: start-up to the drawn main screen with 10,000
// WAD files in the game directory, in this process (headless) and as a process of its own on a
// pseudo-terminal; a Down key handled and drawn, with the bytes the terminal device would send.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "frontend/catalogue.h"
#include "frontend/main_loop.h"
#include "frontend/start_up.h"
#include "platform/bios.h"
#include "platform/headless/headless_device.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/frame_capture.h"
#include "platform/terminal/frame_encoder.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "tests/benchmarks/bench_game_directory.h"
#include "tests/support/pty_reading.h"

namespace {

namespace fs = std::filesystem;
constexpr unsigned kWadCount = 10000;

// One game directory for the whole run: the stub, 10,000 WAD files of different sizes, named
// "p0000000.wad" on: lower case, so each is upper-cased for its DOS name, but no alias.
const fs::path& GameDirectory10000() {
  static const fs::path dir = [] {
    const fs::path d = bench::ScratchDirectory() / "frontend";
    fs::create_directories(d);
    bench::WriteStubAndDefaultConfig(d, "");
    for (unsigned n = 0; n < kWadCount; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "p%07u.wad", n);
      std::ofstream(d / name, std::ios::binary) << std::string(n % 2048, 'w');
    }
    // As a user finds a game directory: unchanged for a while, so that the drive may keep what it
    // read of it (it reads a directory changed in the last two seconds anew at every use).
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    return d;
  }();
  return dir;
}

class HeadlessScreen {
 public:
  HeadlessScreen() {
    fs::current_path(GameDirectory10000());
    platform::InstallDevice(&device_);
  }
  ~HeadlessScreen() { platform::CloseDisplay(); }

 private:
  platform::HeadlessDevice device_{25};
};

// Argument 1: the directory has just changed (a file written before each start), so every look
// at it reads it anew; 0: it has settled.
void BM_StartUpToMainScreenHeadless(benchmark::State& state) {
  const fs::path changed = GameDirectory10000() / "CHANGED.TXT";
  for (auto _ : state) {
    if (state.range(0) == 1) {
      state.PauseTiming();
      std::ofstream(changed) << state.iterations();
      state.ResumeTiming();
    }
    HeadlessScreen screen;
    if (!StartUp()) {
      state.SkipWithError("StartUp refused the game directory");
      break;
    }
    StartMainLoop();
  }
  state.counters["entries"] = CatalogueCount;
  if (state.range(0) == 1) {
    fs::remove(changed);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // settled for what follows
  }
}
BENCHMARK(BM_StartUpToMainScreenHeadless)
    ->ArgName("just_changed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Down and Up in turn, so that every key moves the highlight; the frame is captured and
// encoded as the terminal device does before it waits for the next key.
void BM_DownKeyHandledAndDrawn(benchmark::State& state) {
  HeadlessScreen screen;
  StartUp();
  StartMainLoop();
  platform::terminal::GlyphSubstitutes glyphs;
  platform::terminal::FrameEncoder encoder(platform::terminal::ColourMode::kTrueColour);
  auto frame = std::make_unique<platform::terminal::Frame>();
  std::string bytes;
  const platform::terminal::TerminalSize size{80, 25};
  platform::terminal::CaptureFrame(25, bios::kNoRowLeftOut, glyphs, *frame);
  encoder.Encode(*frame, size, bytes);
  size_t sent = 0;
  bool down = true;
  for (auto _ : state) {
    HandleKey(down ? 208 : 200);
    down = !down;
    bytes.clear();
    platform::terminal::CaptureFrame(25, bios::kNoRowLeftOut, glyphs, *frame);
    encoder.Encode(*frame, size, bytes);
    sent += bytes.size();
  }
  state.counters["terminal_bytes_per_key"] =
      benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DownKeyHandledAndDrawn)->Unit(benchmark::kMicrosecond);

// The prompt is the last text the main screen draws.
constexpr char kPrompt[] = "Setup With";

void BM_ProcessStartToMainScreenOnATerminal(benchmark::State& state) {
  const std::string vantor = std::string(VANTOR_BIN_DIR) + "/vantor";
  fs::current_path(GameDirectory10000());
  // This pty answers no identity query: the colours are settled so that none is waited for.
  setenv("VANTOR_COLORS", "16", 1);
  for (auto _ : state) {
    int master = -1;
    winsize size{25, 80, 0, 0};
    pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
      char* argv[] = {const_cast<char*>(vantor.c_str()), nullptr};
      execv(argv[0], argv);
      _exit(127);
    }
    const bool drawn = testing_support::ReadUntilText(master, kPrompt, 5000);
    state.PauseTiming();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(master);
    if (!drawn) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProcessStartToMainScreenOnATerminal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
