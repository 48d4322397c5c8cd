// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/hand_off.h"

#include "platform/console.h"
#include "screen/keyboard.h"
#include "screen/screen_state.h"

namespace {
constexpr uint8_t kLightGreyOnBlack = 7;
}  // namespace

// A keystroke the buffer cannot take is lost without notice, as the BIOS loses it.
void HandOff(const Text& text) {
  crt::Window(1, 1, 80, ScreenRows);
  crt::SetTextAttr(kLightGreyOnBlack);
  crt::ClrScr();
  for (unsigned i = 0; i < text.size(); ++i) StoreKey(text[i]);
}
