// SPDX-License-Identifier: GPL-2.0-or-later
// A batch file of any bytes reads as its LF-separated lines, each without the CR of its end and
// cut at 255 characters, the same whether it is read a byte at a time (standard input) or in
// large blocks (a batch file).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/dos_files.h"
#include "platform/shell/line_reader.h"
#include "tests/fuzz/scratch_files.h"

namespace {

std::vector<Text> ExpectedLines(const uint8_t* data, size_t size) {
  std::vector<Text> lines;
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != '\n') continue;
    if (i == size && start == size) break;
    size_t end = i;
    if (end > start && data[end - 1] == '\r') --end;
    const size_t length = end - start < Text::kCapacity ? end - start : Text::kCapacity;
    lines.emplace_back(data + start, static_cast<unsigned>(length));
    start = i + 1;
  }
  return lines;
}

std::vector<Text> ReadLines(size_t chunk) {
  dos::File file;
  dos::Reset(file, "BATCH.BAT", 1);
  if (dos::IoResult() != 0) std::abort();
  std::vector<Text> lines;
  platform::shell::LineReader reader(file.handle, chunk);
  Text line;
  while (reader.ReadLine(line)) lines.push_back(line);
  dos::Close(file);
  dos::IoResult();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDirectory("vantor-fuzz-batch");
  fuzz::WriteBytes("BATCH.BAT", data, size);
  const std::vector<Text> expected = ExpectedLines(data, size);
  if (ReadLines(1) != expected) std::abort();
  if (ReadLines(4096) != expected) std::abort();
  return 0;
}
