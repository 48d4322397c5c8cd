// The control codes of a colour-coded text.
#include "platform/console.h"
#include "screen/colour_text.h"

namespace {

// The foreground each of the codes 1 to 18 sets; code 17 (black on black) is handled apart.
constexpr uint8_t kForegroundOfCode[19] = {0,  1,  2,  3, 4,  5,  6,  7, 8, 9,
                                           10, 11, 12, 0, 13, 14, 15, 0, 0};
static_assert(sizeof(kForegroundOfCode) == 19);

void DrawWithBackground(uint8_t ch, uint8_t background) {
  crt::SetTextAttr(static_cast<uint8_t>(background * 16 + (crt::TextAttr() & 0x0F)));
  crt::WriteChar(ch);
}

void ActOnCode(uint8_t code) {
  switch (code) {
    case 13:
      crt::WriteLn();
      return;
    case 17:
      crt::SetTextAttr(0);
      return;
    case 19:
    case 20:
      return;
    case 21:
      crt::WriteChar(8);
      return;
    case 22:
      ShowCursor(false);
      return;
    case 23:
      ShowCursor(true);
      return;
    case 24:
      crt::ClrScr();
      return;
    case 25:
      crt::ClrEol();
      return;
    case 26:
      crt::ReadKey();
      return;
    default:
      SetForeground(kForegroundOfCode[code]);
  }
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
