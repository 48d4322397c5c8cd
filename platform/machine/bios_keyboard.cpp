// SPDX-License-Identifier: GPL-2.0-or-later
// Interrupt 16h and the DOS input status over the BIOS keyboard buffer and the device.
#include "platform/bios.h"
#include "platform/machine/device.h"
#include "platform/machine/machine_state.h"
#include "platform/scan_codes.h"

namespace bios {
namespace {
using platform::detail::Machine;
}  // namespace

KeyboardBuffer& KeyBuffer() {
  return Machine().keys;
}

uint16_t ReadKeystroke() {
  if (!KeyBuffer().Empty()) return KeyBuffer().Take();
  platform::Device& device = platform::CurrentDevice();
  device.Present();
  // A device whose input has ended has no key to give; Esc then, so that every loop ends.
  uint16_t keystroke = 0;
  return device.NextKeystroke(keystroke, true) ? keystroke : kEscKeystroke;
}

bool StoreKeystroke(uint16_t keystroke) {
  return KeyBuffer().Store(keystroke);
}

void SetTypematic(uint8_t delay, uint8_t rate) {
  Machine().typematicDelay = delay;
  Machine().typematicRate = rate;
}
uint8_t TypematicDelay() {
  return Machine().typematicDelay;
}
uint8_t TypematicRate() {
  return Machine().typematicRate;
}

}  // namespace bios

namespace dos {

uint8_t CheckInputStatus() {
  KeyboardBuffer& keys = bios::KeyBuffer();
  uint16_t keystroke = 0;
  if (keys.Empty() && platform::CurrentDevice().NextKeystroke(keystroke, false)) {
    keys.Store(keystroke);
  }
  return keys.Empty() ? 0x00 : 0xFF;
}

}  // namespace dos
