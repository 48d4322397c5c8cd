// SPDX-License-Identifier: GPL-2.0-or-later
// Bytes the terminal device sends, in each colour mode: the front-end's main screen painted on a
// fresh 80 x 25 terminal, and a Down key on it (Down and Up in turn, so every key moves the
// highlight), from the encoder and through a real pseudo-terminal with the front-end as a program
// of its own; and a synthetic screen of mixed colours with a highlight moving by one row.
// Targets: first paint at most 4,005 bytes in 16 colours, 5,206 in 256 colours and 1.5 times
// the 16-colour figure in 24-bit colour; a Down key at most 77 in 16 colours, 105 in 256.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "frontend/main_loop.h"
#include "frontend/start_up.h"
#include "platform/bios.h"
#include "platform/headless/headless_device.h"
#include "platform/terminal/frame_capture.h"
#include "platform/terminal/frame_encoder.h"
#include "tests/benchmarks/bench_game_directory.h"
#include "tests/support/pty_reading.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::terminal;

constexpr TerminalSize kTerminal{80, 25};

// A game directory as a user keeps one: the stub with two slots filled, the default VANTOR.CFG
// and more PWADs than the list shows, of mixed names and sizes.
fs::path MakeGameDirectory(const std::string& name) {
  const fs::path d = bench::ScratchDirectory() / name;
  fs::create_directories(d);
  bench::WriteStubAndDefaultConfig(d, "SUNLUST.WAD  ALIENS.WAD   ");
  const char* names[] = {"sunlust", "aliens",  "btsx_e1", "eviternity", "scythe", "av",
                         "hr",      "requiem", "mm",      "tnt2",       "icarus", "dtwid"};
  for (unsigned n = 0; n < 60; ++n) {
    const std::string file = names[n % 12] + (n < 12 ? "" : std::to_string(n)) + ".wad";
    std::ofstream(d / file, std::ios::binary) << std::string(1000 + n * 977 % 50000, 'w');
  }
  return d;
}

// The front-end in this process holds its directory for the process's life: a front-end of its
// own gets a directory alike.
const fs::path& GameDirectory() {
  static const fs::path dir = MakeGameDirectory("in-process");
  return dir;
}
const fs::path& ProcessGameDirectory() {
  static const fs::path dir = MakeGameDirectory("process");
  return dir;
}

// The front-end started on a headless machine in the game directory, its main screen drawn.
class MainScreen {
 public:
  MainScreen() {
    fs::current_path(GameDirectory());
    platform::InstallDevice(&device_);
    started_ = StartUp();
    if (started_) StartMainLoop();
  }
  ~MainScreen() { platform::CloseDisplay(); }
  bool started() const { return started_; }
  const Frame& Capture() {
    CaptureFrame(25, bios::kNoRowLeftOut, glyphs_, *frame_);
    return *frame_;
  }

 private:
  platform::HeadlessDevice device_{25};
  GlyphSubstitutes glyphs_;
  std::unique_ptr<Frame> frame_ = std::make_unique<Frame>();
  bool started_ = false;
};

// The bytes of a whole frame painted onto a terminal that shows nothing yet.
void CountFullPaint(benchmark::State& state, ColourMode mode, const Frame& frame) {
  size_t bytes = 0;
  for (auto _ : state) {
    FrameEncoder encoder(mode);
    std::string out;
    encoder.Encode(frame, kTerminal, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void MainScreenFirstPaint(benchmark::State& state, ColourMode mode) {
  MainScreen screen;
  if (!screen.started()) return state.SkipWithError("StartUp refused the game directory");
  CountFullPaint(state, mode, screen.Capture());
}

void MainScreenDownKey(benchmark::State& state, ColourMode mode) {
  MainScreen screen;
  if (!screen.started()) return state.SkipWithError("StartUp refused the game directory");
  FrameEncoder encoder(mode);
  std::string out;
  encoder.Encode(screen.Capture(), kTerminal, out);
  size_t sent = 0;
  bool down = true;
  for (auto _ : state) {
    HandleKey(down ? 208 : 200);
    down = !down;
    out.clear();
    encoder.Encode(screen.Capture(), kTerminal, out);
    sent += out.size();
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}

// What the pty delivers of one key's frame: everything until it has been quiet a while.
size_t ReadFrame(int master) {
  constexpr int kQuietMs = 30;
  size_t bytes = 0;
  char buffer[65536];
  pollfd in{master, POLLIN, 0};
  while (poll(&in, 1, kQuietMs) > 0) {
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;
    bytes += static_cast<size_t>(got);
  }
  return bytes;
}

// The same keys to the front-end as a program of its own on an 80 x 25 pseudo-terminal: the
// bytes the user's terminal receives, not only the encoder's.
void MainScreenDownKeyOnAPty(benchmark::State& state, const char* colours) {
  fs::current_path(ProcessGameDirectory());
  const std::string vantor = std::string(VANTOR_BIN_DIR) + "/vantor";
  int master = -1;
  winsize size{25, 80, 0, 0};
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("VANTOR_COLORS", colours, 1);
    char* argv[] = {const_cast<char*>(vantor.c_str()), nullptr};
    execv(argv[0], argv);
    _exit(127);
  }
  if (!testing_support::ReadUntilText(master, "Setup With", 5000))
    state.SkipWithError("the main screen did not come");
  ReadFrame(master);
  size_t sent = 0;
  bool down = true;
  for (auto _ : state) {
    if (write(master, down ? "\x1b[B" : "\x1b[A", 3) != 3) break;
    down = !down;
    sent += ReadFrame(master);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  close(master);
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}

// A title bar, two panels of list rows, a status line, in a dozen colour pairs.
Frame MixedScreen() {
  Frame frame;
  frame.rows = 25;
  for (unsigned row = 0; row < 25; ++row) {
    for (unsigned column = 0; column < kColumns; ++column) {
      const uint8_t glyph =
          static_cast<uint8_t>(row == 0 || row == 24 ? 0xCD : 'A' + (row * 7 + column) % 26);
      uint8_t attribute = column < 40 ? 0x1F : 0x3E;
      if (row == 0 || row == 24) attribute = 0x4E;
      if (column % 20 == 0) attribute = 0x70;
      frame.At(column, row) = ShowCell(glyph, attribute, false);
    }
  }
  return frame;
}

void Highlight(Frame& frame, unsigned row, unsigned left, unsigned width, bool on) {
  for (unsigned column = left; column < left + width; ++column) {
    ShownCell& cell = frame.At(column, row);
    cell = ShowCell(cell.glyph, on ? 0x70 : 0x1F, false);
  }
}

void MixedFullPaint(benchmark::State& state, ColourMode mode) {
  CountFullPaint(state, mode, MixedScreen());
}

// The highlight moves from row 5 to row 6 within the left panel; `width` cells wide.
void MixedHighlightMove(benchmark::State& state, ColourMode mode, unsigned width) {
  Frame before = MixedScreen();
  Highlight(before, 5, 2, width, true);
  Frame after = before;
  Highlight(after, 5, 2, width, false);
  Highlight(after, 6, 2, width, true);
  size_t bytes = 0;
  for (auto _ : state) {
    FrameEncoder encoder(mode);
    std::string out;
    encoder.Encode(before, kTerminal, out);
    out.clear();
    encoder.Encode(after, kTerminal, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(MainScreenFirstPaint, colours16, ColourMode::kAnsi16);
BENCHMARK_CAPTURE(MainScreenFirstPaint, colours256, ColourMode::kPalette256);
BENCHMARK_CAPTURE(MainScreenFirstPaint, colours24bit, ColourMode::kTrueColour);
BENCHMARK_CAPTURE(MainScreenDownKey, colours16, ColourMode::kAnsi16);
BENCHMARK_CAPTURE(MainScreenDownKey, colours256, ColourMode::kPalette256);
BENCHMARK_CAPTURE(MainScreenDownKey, colours24bit, ColourMode::kTrueColour);
BENCHMARK_CAPTURE(MainScreenDownKeyOnAPty, colours16, "16")->Iterations(40);
BENCHMARK_CAPTURE(MainScreenDownKeyOnAPty, colours256, "256")->Iterations(40);
BENCHMARK_CAPTURE(MainScreenDownKeyOnAPty, colours24bit, "24bit")->Iterations(40);
BENCHMARK_CAPTURE(MixedFullPaint, colours16, ColourMode::kAnsi16);
BENCHMARK_CAPTURE(MixedFullPaint, colours256, ColourMode::kPalette256);
BENCHMARK_CAPTURE(MixedFullPaint, colours24bit, ColourMode::kTrueColour);
BENCHMARK_CAPTURE(MixedHighlightMove, colours16_14_wide, ColourMode::kAnsi16, 14u);
BENCHMARK_CAPTURE(MixedHighlightMove, colours256_14_wide, ColourMode::kPalette256, 14u);
BENCHMARK_CAPTURE(MixedHighlightMove, colours24bit_14_wide, ColourMode::kTrueColour, 14u);
BENCHMARK_CAPTURE(MixedHighlightMove, colours16_36_wide, ColourMode::kAnsi16, 36u);
BENCHMARK_CAPTURE(MixedHighlightMove, colours256_36_wide, ColourMode::kPalette256, 36u);
BENCHMARK_CAPTURE(MixedHighlightMove, colours24bit_36_wide, ColourMode::kTrueColour, 36u);

}  // namespace

BENCHMARK_MAIN();
