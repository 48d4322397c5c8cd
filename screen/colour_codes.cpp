// SPDX-License-Identifier: GPL-2.0-or-later
// The control codes of a colour-coded text.
#include "screen/colour_codes.h"

#include <iterator>

#include "platform/console.h"
#include "screen/colour_text.h"
#include "screen/video_services.h"

namespace {

// The foreground each colour code sets: codes 1 to 12 their own number, 14 to 16 one less, 18
// black. Codes 13 and 17 are not colour codes and have no entry that is read.
constexpr uint8_t kForegroundOfCode[19] = {0,  1,  2,  3, 4,  5,  6,  7, 8, 9,
                                           10, 11, 12, 0, 13, 14, 15, 0, 0};
static_assert(std::size(kForegroundOfCode) == 19);

struct CodeAction {
  uint8_t code;
  void (*act)();
};
constexpr CodeAction kCodeActions[] = {
    {kLineEndCode, [] { crt::WriteLn(); }},
    {17, [] { crt::SetTextAttr(0); }},
    {19, [] {}},
    {20, [] {}},
    {21, [] { crt::WriteChar(8); }},
    {22, [] { ShowCursor(false); }},
    {23, [] { ShowCursor(true); }},
    {24, [] { crt::ClrScr(); }},
    {25, [] { crt::ClrEol(); }},
    {26, [] { crt::ReadKey(); }},  // the key is ignored
};
static_assert(std::size(kCodeActions) == 10);

void ActOnCode(uint8_t code) {
  for (const CodeAction& action : kCodeActions) {
    if (action.code == code) {
      action.act();
      return;
    }
  }
  SetForeground(kForegroundOfCode[code]);
}

void DrawWithBackground(uint8_t ch, uint8_t background) {
  crt::SetTextAttr(static_cast<uint8_t>(background * 16 + (crt::TextAttr() & 0x0F)));
  crt::WriteChar(ch);
}

}  // namespace

void WriteColourText(const Text& text) {
  const auto entryBackground = static_cast<uint8_t>(crt::TextAttr() >> 4);
  for (unsigned i = 0; i < text.size(); ++i) {
    const uint8_t byte = text[i];
    if (byte >= 1 && byte <= 26) {
      ActOnCode(byte);
    } else {
      DrawWithBackground(byte, entryBackground);
    }
  }
}
