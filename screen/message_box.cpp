// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/message_box.h"

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"

// Draws the frame, lets the caller's function fill it, then appends the prompt as colour text and
// blocks until a key is pressed.
void ShowMessageBox(const std::function<void()>& writeMessage) {
  DrawSingleBox(10, 8, 70, 17, kBlack, kWhite);
  writeMessage();
  WriteColourText(Code(kLineEndCode) + Code(kLightGreenCode) + Code(kMagentaCode) +
                  "                      Press Any Key");
  WaitForAnyKey();
}

void WaitForAnyKey() {
  // F1, for example, arrives as 0 and then 59; the second read takes the 59.
  if (crt::ReadKey() == 0) crt::ReadKey();
}
