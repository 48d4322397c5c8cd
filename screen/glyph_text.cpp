// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/glyph_text.h"

#include "platform/console.h"
#include "screen/colour_text.h"
#include "screen/video_services.h"

void WriteGlyphs(const Text& text) {
  for (unsigned i = 0; i < text.size(); ++i) {
    WriteCell(text[i]);
    // WriteCell leaves the cursor where it is; without this step each glyph would overwrite the
    // one before.
    crt::GotoXY(static_cast<uint8_t>(crt::WhereX() + 1), crt::WhereY());
  }
}
