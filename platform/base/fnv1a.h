// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// FNV-1a, 64 bits: a hash of bytes that never changes, for DOS aliases and the launcher's mark.
// Plain code, so that the freestanding stub takes it too.
#include <cstdint>

inline constexpr uint64_t kFnv1aStart = 0xcbf29ce484222325u;

constexpr uint64_t Fnv1aStep(uint64_t hash, uint8_t byte) {
  return (hash ^ byte) * 0x100000001b3u;
}
