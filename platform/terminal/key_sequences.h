// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The escape sequences terminals send for keys without a character, in the CSI and SS3 forms
// of xterm, the VT series and the Linux console, and for character keys with modifiers in the
// two CSI forms some terminals use for them.
#include <cstdint>
#include <optional>
#include <span>

namespace platform::terminal {

// The keystroke of a sequence ended by `final` with the given parameter bytes; the modifiers of
// keys without a character are ignored. Nothing for a sequence that is not a key.
std::optional<uint16_t> SequenceKeystroke(uint8_t final, std::span<const uint8_t> params);

}  // namespace platform::terminal
