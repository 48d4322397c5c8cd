// SPDX-License-Identifier: GPL-2.0-or-later
// The one-line field editor.
#include "screen/line_editor.h"

#include <iterator>

#include "platform/console.h"
#include "platform/scan_codes.h"
#include "screen/colour_text.h"
#include "screen/key_codes.h"
#include "screen/keyboard.h"
#include "screen/text_ops.h"
#include "screen/video_services.h"

namespace {

constexpr uint16_t kOverwriteShape = 0x0D01;
constexpr uint16_t kInsertShape = 0x0808;

struct Field {
  uint8_t x, y, maxLength, fg, bg;
  Text text;
  unsigned position = 1;
  bool insertMode = false;
  bool done = false;
};

void PlaceCursor(const Field& f) {
  crt::GotoXY(static_cast<uint8_t>(f.x + f.position - 1), f.y);
}

// Moves the cursor to a cell of the window; false when the cell lies outside it.
bool MoveTo(unsigned x, uint8_t y) {
  crt::GotoXY(static_cast<uint8_t>(x), y);
  return crt::WhereX() == x && crt::WhereY() == y;
}

// The field is drawn cell by cell with WriteCell: a stored text may hold the console's codes
// (line feed, return, backspace), and the field's last cell may be the window's last one; through
// the console either would move the drawing out of the field or scroll the window. Cells beyond
// the window's right edge are left out.
void DrawField(const Field& f) {
  SetColours(f.fg, f.bg);
  const Text shown = PadRight(f.text, f.maxLength);
  for (unsigned i = 0; i < f.maxLength && MoveTo(f.x + i, f.y); ++i) WriteCell(shown[i]);
  PlaceCursor(f);
}

void Advance(Field& f) {
  if (f.position < f.maxLength) ++f.position;
}

void TypeCharacter(Field& f, uint8_t ch) {
  if (f.insertMode) {
    if (f.text.size() >= f.maxLength) return;
    f.text.Insert(f.position - 1, ch);
  } else if (f.position > f.text.size()) {
    f.text.Append(ch);
  } else {
    f.text[f.position - 1] = ch;
  }
  Advance(f);
  DrawField(f);
}

void MoveRight(Field& f) {
  if (f.position < f.maxLength && f.position <= f.text.size()) ++f.position;
  PlaceCursor(f);
}

void MoveLeft(Field& f) {
  if (f.position > 1) --f.position;
  PlaceCursor(f);
}

void MoveHome(Field& f) {
  f.position = 1;
  PlaceCursor(f);
}

void MoveEnd(Field& f) {
  if (f.position < f.maxLength) {
    f.position = f.text.size() < f.maxLength ? f.text.size() + 1u : f.maxLength;
  }
  PlaceCursor(f);
}

void ToggleInsert(Field& f) {
  f.insertMode = !f.insertMode;
  SetCursorShape(f.insertMode ? kInsertShape : kOverwriteShape);
}

void DeleteAtCursor(Field& f) {
  if (f.position > f.text.size()) return;
  f.text.Delete(f.position - 1, 1);
  DrawField(f);
}

// The keys that arrive as 0 and a scan code; any other scan code means nothing here.
struct ExtendedAction {
  bios::ExtendedKey key;
  void (*act)(Field&);
};
constexpr ExtendedAction kExtendedActions[] = {
    {bios::ExtendedKey::kRight, MoveRight},     {bios::ExtendedKey::kLeft, MoveLeft},
    {bios::ExtendedKey::kHome, MoveHome},       {bios::ExtendedKey::kEnd, MoveEnd},
    {bios::ExtendedKey::kInsert, ToggleInsert}, {bios::ExtendedKey::kDelete, DeleteAtCursor},
};
static_assert(std::size(kExtendedActions) == 6);

void ActOnExtendedKey(Field& f, uint8_t scanCode) {
  for (const ExtendedAction& action : kExtendedActions) {
    if (static_cast<uint8_t>(action.key) == scanCode) action.act(f);
  }
}

void Backspace(Field& f) {
  if (f.position <= 1) return;
  --f.position;
  f.text.Delete(f.position - 1, 1);
  DrawField(f);
}

// An Esc with another code right behind it is the start of a pair, and the pair types one
// character: the second code with its top bit flipped.
uint8_t ReadEditKey() {
  const uint8_t key = crt::ReadKey();
  if (key != kEscKey || !KeyWaiting()) return key;
  return static_cast<uint8_t>(crt::ReadKey() + 128);
}

void ActOnKey(Field& f, uint8_t key, Text& callerText, int16_t& aborted) {
  if (key >= kSpaceKey) {
    TypeCharacter(f, key);
  } else if (key == kBackspaceKey) {
    Backspace(f);
  } else if (key == kEscKey) {
    f.done = true;
    aborted = 1;
  } else if (key == kEnterKey) {
    f.done = true;
    callerText = f.text;
  } else if (key == 0) {
    ActOnExtendedKey(f, crt::ReadKey());
  }
}

Field StartField(uint8_t x, uint8_t y, uint8_t maxLength, uint8_t fg, uint8_t bg,
                 const Text& text) {
  if (x < 1 || x > 80) x = 1;
  if (x + maxLength - 1 > 80) x = static_cast<uint8_t>(81 - maxLength);
  if (y < 1 || y > 25) y = 1;  // kept from DOS: 25 rows even on a 43- or 50-row screen
  return Field{x, y, maxLength, fg, bg, text.Copy(0, maxLength)};
}

}  // namespace

// A maxLength of 0 is taken as 1 and one above 80 as 80, so that the field always has a cell
// for the cursor and lies on the screen's 80 columns.
void EditLine(uint8_t x, uint8_t y, uint8_t maxLength, uint8_t fg, uint8_t bg, Text& text,
              int16_t& aborted) {
  maxLength = maxLength < 1 ? 1 : (maxLength > 80 ? 80 : maxLength);
  Field field = StartField(x, y, maxLength, fg, bg, text);
  if (aborted != 99) aborted = 0;  // kept from DOS: a caller's 99 is never cleared
  DrawField(field);
  const uint16_t savedShape = GetCursorShape();
  SetCursorShape(kOverwriteShape);
  while (!field.done) ActOnKey(field, ReadEditKey(), text, aborted);
  SetCursorShape(savedShape);
}
