// SPDX-License-Identifier: GPL-2.0-or-later
// Any byte stream, arriving at any pace: the decoder never yields more keystrokes than it was
// fed bytes, no answer longer than it holds, and once the sequence timeout has passed after the
// last byte it holds nothing pending, so a hostile or broken terminal can never leave a key stuck.
#include "platform/terminal/key_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using platform::terminal::KeyDecoder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyDecoder decoder;
  KeyDecoder::Millis now{0};
  size_t fed = 0;
  size_t taken = 0;
  // Bytes come in pairs: the byte, then the pause before it in milliseconds.
  for (size_t i = 0; i + 1 < size; i += 2) {
    now += KeyDecoder::Millis(data[i + 1]);
    decoder.Settle(now);
    decoder.Feed(data[i], now);
    ++fed;
    while (decoder.Take()) ++taken;
    while (const auto reply = decoder.TakeReply())
      if (reply->text.size() > KeyDecoder::kStringBound) std::abort();
  }
  now += KeyDecoder::kSequenceTimeout;
  decoder.Settle(now);
  while (decoder.Take()) ++taken;
  if (taken > fed) std::abort();
  if (decoder.Deadline()) std::abort();
  return 0;
}
