// SPDX-License-Identifier: GPL-2.0-or-later
// The fixed heap: first fit over one static array, block sizes rounded up to 8 bytes as the DOS
// run time's heap manager rounds them, so that what fits here is what fitted there.
#include "platform/machine/heap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dos {
namespace {

constexpr unsigned kGranule = 8;

struct FreeSpan {
  unsigned start;
  unsigned size;
};

alignas(kGranule) uint8_t heapMemory[kHeapSize];
unsigned heapSize = kHeapSize;
std::vector<FreeSpan>& FreeSpans() {
  static std::vector<FreeSpan> spans{{0, kHeapSize}};
  return spans;
}

unsigned Rounded(uint16_t size) {
  return (size + kGranule - 1u) / kGranule * kGranule;
}

// The blocks handed out, so that only a block that was handed out, given back whole, returns to
// the free spans; a double free or a stray pointer changes nothing.
std::vector<FreeSpan>& HandedOut() {
  static std::vector<FreeSpan> blocks;
  return blocks;
}

bool TakeBack(unsigned start, unsigned size) {
  std::vector<FreeSpan>& blocks = HandedOut();
  auto block = std::find_if(blocks.begin(), blocks.end(),
                            [&](const FreeSpan& b) { return b.start == start && b.size == size; });
  if (block == blocks.end()) return false;
  blocks.erase(block);
  return true;
}

void MergeNeighbours(std::vector<FreeSpan>& spans) {
  for (size_t i = 0; i + 1 < spans.size();) {
    if (spans[i].start + spans[i].size == spans[i + 1].start) {
      spans[i].size += spans[i + 1].size;
      spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
}

}  // namespace

void* GetMem(uint16_t size) {
  const unsigned wanted = Rounded(size);
  if (wanted == 0) return nullptr;
  std::vector<FreeSpan>& spans = FreeSpans();
  auto fit =
      std::find_if(spans.begin(), spans.end(), [&](const FreeSpan& s) { return s.size >= wanted; });
  if (fit == spans.end()) return nullptr;
  void* block = heapMemory + fit->start;
  HandedOut().push_back(FreeSpan{fit->start, wanted});
  fit->start += wanted;
  fit->size -= wanted;
  if (fit->size == 0) spans.erase(fit);
  return block;
}

void FreeMem(void* block, uint16_t size) {
  const unsigned freed = Rounded(size);
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  const auto base = reinterpret_cast<std::uintptr_t>(heapMemory);
  if (address < base || address >= base + heapSize || freed == 0) return;
  const auto start = static_cast<unsigned>(address - base);
  if (!TakeBack(start, freed)) return;
  std::vector<FreeSpan>& spans = FreeSpans();
  auto after =
      std::find_if(spans.begin(), spans.end(), [&](const FreeSpan& s) { return s.start > start; });
  spans.insert(after, FreeSpan{start, freed});
  MergeNeighbours(spans);
}

void ResetHeap(unsigned size) {
  heapSize = std::min(size, kHeapSize) / kGranule * kGranule;
  FreeSpans().clear();
  HandedOut().clear();
  if (heapSize > 0) FreeSpans().push_back(FreeSpan{0, heapSize});
}

}  // namespace dos
