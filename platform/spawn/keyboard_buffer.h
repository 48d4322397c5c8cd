// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The BIOS keyboard buffer: a queue of keystrokes (low byte character code, high byte scan code).
// It holds 127 keystrokes, enough for the longest DOS command line; one that does not fit is lost.
// Free of library calls: the stub keeps one too.
#include <cstdint>

class KeyboardBuffer {
 public:
  static constexpr unsigned kCapacity = 127;

  // Returns false, and keeps nothing, when the buffer is full.
  constexpr bool Store(uint16_t keystroke) {
    if (count_ == kCapacity) return false;
    keys_[Wrapped(head_ + count_)] = keystroke;
    ++count_;
    return true;
  }
  constexpr bool Empty() const { return count_ == 0; }
  constexpr unsigned Count() const { return count_; }
  constexpr uint16_t Peek() const { return keys_[head_]; }
  // The index-th oldest keystroke (index below Count()), left in the buffer.
  constexpr uint16_t At(unsigned index) const { return keys_[Wrapped(head_ + index)]; }
  // The oldest keystroke; 0 when the buffer is empty.
  constexpr uint16_t Take() {
    if (count_ == 0) return 0;
    uint16_t k = keys_[head_];
    head_ = Wrapped(head_ + 1);
    --count_;
    return k;
  }
  constexpr void Clear() { head_ = count_ = 0; }

 private:
  // Positions stay below twice the capacity, so one subtraction wraps them (a division costs the
  // stub's small file more).
  static constexpr unsigned Wrapped(unsigned position) {
    return position >= kCapacity ? position - kCapacity : position;
  }

  uint16_t keys_[kCapacity] = {};
  unsigned head_ = 0;
  unsigned count_ = 0;
};
