// Bytes the terminal device sends: a full 80 x 25 screen of mixed colours painted on a fresh
// terminal, and the frame after a one-line highlight moves down by one row (target: under 200
// bytes). Counted for both colour modes.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/frame_encoder.h"

namespace {

using namespace platform::terminal;

// A screen like the front-end's: a title bar, two panels of list rows, a status line, in a
// dozen colour pairs.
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

void FullPaint(benchmark::State& state, ColourMode mode) {
  const Frame frame = MixedScreen();
  size_t bytes = 0;
  for (auto _ : state) {
    FrameEncoder encoder(mode);
    std::string out;
    encoder.Encode(frame, {80, 25}, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The highlight moves from row 5 to row 6 within the left panel; `width` cells wide.
void HighlightMove(benchmark::State& state, ColourMode mode, unsigned width) {
  Frame before = MixedScreen();
  Highlight(before, 5, 2, width, true);
  Frame after = before;
  Highlight(after, 5, 2, width, false);
  Highlight(after, 6, 2, width, true);
  size_t bytes = 0;
  for (auto _ : state) {
    FrameEncoder encoder(mode);
    std::string out;
    encoder.Encode(before, {80, 25}, out);
    out.clear();
    encoder.Encode(after, {80, 25}, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(FullPaint, ansi16, ColourMode::kAnsi16);
BENCHMARK_CAPTURE(FullPaint, truecolour, ColourMode::kTrueColour);
BENCHMARK_CAPTURE(HighlightMove, ansi16_14_wide, ColourMode::kAnsi16, 14u);
BENCHMARK_CAPTURE(HighlightMove, truecolour_14_wide, ColourMode::kTrueColour, 14u);
BENCHMARK_CAPTURE(HighlightMove, ansi16_36_wide, ColourMode::kAnsi16, 36u);
BENCHMARK_CAPTURE(HighlightMove, truecolour_36_wide, ColourMode::kTrueColour, 36u);

}  // namespace

BENCHMARK_MAIN();
