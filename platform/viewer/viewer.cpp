// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/viewer/viewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/dos_error.h"
#include "platform/base/text_string.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/dos_find.h"
#include "platform/machine/device.h"
#include "platform/scan_codes.h"
#include "platform/viewer/text_file.h"
#include "platform/viewer/text_rows.h"

namespace platform::viewer {
namespace {

constexpr uint8_t kTextAttribute = 0x07;
constexpr uint8_t kStatusAttribute = 0x70;
constexpr uint16_t kHiddenCursor = 0x2000;

using bios::ExtendedKey;
constexpr uint16_t kEndKeystroke = bios::Keystroke(ExtendedKey::kEnd);

void PutRow(unsigned row, const std::string& codes, uint8_t attribute) {
  uint8_t* cell = bios::VideoMemory() + row * kScreenColumns * 2;
  for (unsigned column = 0; column < kScreenColumns; ++column) {
    cell[column * 2] = column < codes.size() ? static_cast<uint8_t>(codes[column]) : ' ';
    cell[column * 2 + 1] = attribute;
  }
}

uint16_t WaitForKey() {
  return bios::ReadKeystroke();
}

// A search inside a directory finds its entries or nothing more; inside anything else the
// path is not found.
bool IsDirectory(const Text& name) {
  dos::SearchRec entry;
  const bool hostPath = !name.empty() && name[0] == '/';
  dos::FindFirst(name + (hostPath ? "/*.*" : "\\*.*"), dos::kAnyFile, entry);
  const uint16_t result = dos::DosError();
  return result == 0 || result == dos::kNoMoreFiles;
}

// The reason a file cannot be shown, as one line.
std::string FailureLine(const Text& name, uint16_t result) {
  const std::string shown = ToString(name);
  // An empty name would be taken for the current directory.
  if (name.empty()) return "LIST: no file named";
  if (IsDirectory(name)) return "LIST: " + shown + " is a directory";
  if (result == dos::kFileNotFound || result == dos::kPathNotFound)
    return "LIST: " + shown + " not found";
  return "LIST: " + shown + " cannot be read";
}

// The status row: the file's name, what is shown of it, how to leave.
std::string StatusLine(const Text& name, const std::string& shown) {
  std::string line = " " + ToString(name) + "  " + shown + "   Esc or Q leaves";
  if (line.size() > kScreenColumns) line.resize(kScreenColumns);
  return line;
}

// The row count is told once the end of the text has been found; until then it is "?".
std::string RowsShown(size_t top, size_t shownRows, const TextRows& rows) {
  if (rows.Complete() && rows.KnownRows() == 0) return "empty";
  return "rows " + std::to_string(top + 1) + "-" + std::to_string(top + shownRows) + " of " +
         (rows.Complete() ? std::to_string(rows.KnownRows()) : "?");
}

void Draw(TextRows& rows, size_t top, std::vector<std::string>& page, const Text& name) {
  const size_t shown = rows.Fetch(top, page);
  for (size_t row = 0; row < page.size(); ++row)
    PutRow(static_cast<unsigned>(row), row < shown ? page[row] : std::string(), kTextAttribute);
  PutRow(static_cast<unsigned>(page.size()), StatusLine(name, RowsShown(top, shown, rows)),
         kStatusAttribute);
}

// Counting the rows of a large file to its end takes a while: the status row says so, and any
// key stops the count (End then goes as far as it got, and the key is read next), so that End
// never holds the user.
void CountToTheEnd(TextRows& rows, unsigned statusRow, const Text& name) {
  constexpr uint64_t kRowsBetweenKeyChecks = 1 << 16;
  rows.Reach(rows.KnownRows() + kRowsBetweenKeyChecks);
  if (rows.Complete()) return;
  PutRow(statusRow, StatusLine(name, "counting the rows, any key stops"), kStatusAttribute);
  CurrentDevice().Present();
  while (!rows.Complete() && dos::CheckInputStatus() == 0)
    rows.Reach(rows.KnownRows() + kRowsBetweenKeyChecks);
}

// The rows of text the terminal shows above the status row, as it stands now.
unsigned PageRows() {
  return bios::ShownRows() - 1u;
}

void ClearScreen() {
  for (unsigned row = 0; row < crt::ScreenHeight(); ++row) PutRow(row, {}, kTextAttribute);
}

void ShowFailure(const std::string& line) {
  ClearScreen();
  PutRow(0, line.substr(0, kScreenColumns), kTextAttribute);
  WaitForKey();
}

}  // namespace

std::optional<size_t> TopAfterKey(uint16_t keystroke, size_t top, size_t rowCount,
                                  unsigned pageRows) {
  if (bios::IsEscOrQ(keystroke)) return std::nullopt;
  if ((keystroke & 0xFF) != 0) return top;
  const size_t lastTop = rowCount > pageRows ? rowCount - pageRows : 0;
  switch (static_cast<ExtendedKey>(keystroke >> 8)) {
    case ExtendedKey::kUp:
      return top > 0 ? top - 1 : 0;
    case ExtendedKey::kDown:
      return std::min(top + 1, lastTop);
    case ExtendedKey::kPageUp:
      return top > pageRows ? top - pageRows : 0;
    case ExtendedKey::kPageDown:
      return std::min(top + pageRows, lastTop);
    case ExtendedKey::kHome:
      return 0;
    case ExtendedKey::kEnd:
      return lastTop;
    default:
      return top;
  }
}

void RunViewer(const Text& fileName) {
  bios::SetCursorType(kHiddenCursor);
  TextFile file(fileName);
  if (file.OpenResult() != 0) return ShowFailure(FailureLine(fileName, file.OpenResult()));
  // At 24 rows the last screen row goes: the page above the status row is one shorter.
  bios::SetRowLeftOutAt24(static_cast<uint8_t>(crt::ScreenHeight() - 1));
  TextRows rows(file);
  rows.Reach(PageRows());
  // A file that cannot be read from its start says so, as one that cannot be opened does.
  if (rows.Complete() && rows.KnownRows() == 0 && file.ReadFailed())
    return ShowFailure(FailureLine(fileName, dos::kAccessDenied));
  std::vector<std::string> page;
  std::optional<size_t> top = 0;
  while (top) {
    const unsigned pageRows = PageRows();
    if (page.size() != pageRows) ClearScreen();
    page.resize(pageRows);
    Draw(rows, *top, page, fileName);
    const uint16_t keystroke = WaitForKey();
    // Any other move needs at most the page after the next one.
    if (keystroke == kEndKeystroke)
      CountToTheEnd(rows, pageRows, fileName);
    else
      rows.Reach(*top + 2 * uint64_t{pageRows});
    top = TopAfterKey(keystroke, *top, rows.KnownRows(), pageRows);
  }
}

}  // namespace platform::viewer
