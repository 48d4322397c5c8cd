// SPDX-License-Identifier: GPL-2.0-or-later
// Reading keys through the console: an extended key comes as 0, then its scan code.
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/machine/machine_state.h"

namespace crt {
namespace {
using platform::detail::Machine;
}  // namespace

uint8_t ReadKey() {
  platform::detail::MachineState& m = Machine();
  if (m.scanCodePending) {
    m.scanCodePending = false;
    return m.pendingScanCode;
  }
  const uint16_t keystroke = bios::ReadKeystroke();
  const auto ch = static_cast<uint8_t>(keystroke & 0xFF);
  if (ch == 0) {
    m.scanCodePending = true;
    m.pendingScanCode = static_cast<uint8_t>(keystroke >> 8);
  }
  return ch;
}

bool KeyPressed() {
  return Machine().scanCodePending || dos::CheckInputStatus() != 0;
}

}  // namespace crt
