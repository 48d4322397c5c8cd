// SPDX-License-Identifier: GPL-2.0-or-later
// A command tail of any bytes splits into words that hold no separator and that, joined by
// single spaces, give the tail with its separator runs collapsed; a raw tail passed in the
// environment, however mangled its hex, decodes to at most 255 bytes without a read past it.
#include "platform/spawn/command_tail.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/spawn/environment.h"
#include "platform/spawn/syscalls.h"

namespace {

Text CollapsedSeparators(const Text& tail) {
  Text collapsed;
  bool inWord = false;
  for (unsigned i = 0; i < tail.size(); ++i) {
    if (spawn::IsWordSeparator(tail[i])) {
      inWord = false;
      continue;
    }
    if (!inWord && collapsed.size() > 0) collapsed.Append(' ');
    collapsed.Append(tail[i]);
    inWord = true;
  }
  return collapsed;
}

void CheckWords(const Text& tail) {
  const unsigned count = spawn::CountWords(tail);
  Text joined;
  for (unsigned n = 1; n <= count; ++n) {
    const Text word = spawn::Word(tail, n);
    if (word.size() == 0) std::abort();
    for (unsigned i = 0; i < word.size(); ++i)
      if (spawn::IsWordSeparator(word[i])) std::abort();
    if (n > 1) joined.Append(' ');
    joined += word;
  }
  if (spawn::Word(tail, count + 1).size() != 0) std::abort();
  if (!(joined == CollapsedSeparators(tail))) std::abort();
}

// The start of a tail meant for this process: its pid and its own image.
const std::string& OwnTag() {
  static const std::string tag = [] {
    spawn::ImageTag image;
    spawn::MakeImageTag("/proc/self/exe", image);
    return std::to_string(sys::GetPid()) + ":" + image.hex + ":";
  }();
  return tag;
}

void CheckRawTail(const uint8_t* data, size_t size) {
  std::string entry = std::string(spawn::kTailVariable) + "=" + OwnTag();
  for (size_t i = 0; i < size && data[i] != 0; ++i) entry += static_cast<char>(data[i]);
  char* envp[] = {entry.data(), nullptr};
  char program[] = "fuzz";
  char* argv[] = {program, nullptr};
  const Text tail = spawn::ProgramTail(envp, 1, argv);
  if (tail.size() > Text::kCapacity) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const unsigned length = size < Text::kCapacity ? static_cast<unsigned>(size) : Text::kCapacity;
  CheckWords(Text(data, length));
  CheckRawTail(data, size);
  return 0;
}
