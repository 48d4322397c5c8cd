/*
 * Draws the box and later closes it with a prompt, so the message is written between the two
 * calls.
 */
#include "frontend/message_box.h"

#include "platform/console.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/boxes.h"

void OpenMessageBox() {
  DrawSingleBox(10, 8, 70, 17, kBlack, kWhite);
}

void PromptAndWaitForAnyKey() {
  WriteColourText(Code(kLineEndCode) + Code(kLightGreenCode) + Code(kMagentaCode) +
                  "                      Press Any Key");
  WaitForAnyKey();
}

void WaitForAnyKey() {
  // ReadKey gives 0 first for an extended key and its scan code on the next call.
  if (crt::ReadKey() == 0) crt::ReadKey();
}
