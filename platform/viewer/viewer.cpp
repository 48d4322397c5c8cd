#include "platform/viewer/viewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/dos_error.h"
#include "platform/dos_files.h"
#include "platform/dos_find.h"
#include "platform/text_string.h"
#include "platform/viewer/text_lines.h"

namespace platform::viewer {
namespace {

constexpr uint8_t kTextAttribute = 0x07;
constexpr uint8_t kStatusAttribute = 0x70;
constexpr uint16_t kHiddenCursor = 0x2000;
// A viewer of text files: beyond this much the rest of a file is not shown.
constexpr size_t kLargestShown = 8u << 20;
constexpr uint16_t kChunk = 32768;

enum Scan : uint8_t {
  kHome = 0x47,
  kUp = 0x48,
  kPageUp = 0x49,
  kEnd = 0x4F,
  kDown = 0x50,
  kPageDown = 0x51,
};

struct LoadedFile {
  std::vector<uint8_t> bytes;
  bool cut = false;
};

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

std::optional<LoadedFile> Load(const Text& name, std::string& failure) {
  dos::File file;
  dos::ResetForReading(file, name, 1);
  if (const uint16_t result = dos::IoResult(); result != 0) {
    failure = FailureLine(name, result);
    return std::nullopt;
  }
  LoadedFile loaded;
  std::vector<uint8_t> chunk(kChunk);
  while (loaded.bytes.size() < kLargestShown) {
    const uint16_t count = dos::BlockRead(file, chunk.data(), kChunk);
    if (dos::IoResult() != 0) {
      dos::Close(file);
      failure = FailureLine(name, 5);
      return std::nullopt;
    }
    if (count == 0) break;
    loaded.bytes.insert(loaded.bytes.end(), chunk.begin(), chunk.begin() + count);
  }
  loaded.cut = loaded.bytes.size() >= kLargestShown;
  if (loaded.cut) loaded.bytes.resize(kLargestShown);
  dos::Close(file);
  dos::IoResult();
  return loaded;
}

std::string StatusLine(const Text& name, size_t top, size_t shownRows, size_t rowCount, bool cut) {
  std::string line =
      " " + ToString(name) + "  rows " + std::to_string(rowCount == 0 ? 0 : top + 1) + "-" +
      std::to_string(std::min(top + shownRows, rowCount)) + " of " + std::to_string(rowCount) +
      (cut ? " (the first 8 MB)" : "") + "   Esc or Q leaves";
  if (line.size() > kScreenColumns) line.resize(kScreenColumns);
  return line;
}

void Draw(const TextLines& lines, size_t top, unsigned pageRows, const std::string& status) {
  for (unsigned row = 0; row < pageRows; ++row)
    PutRow(row, top + row < lines.size() ? lines[top + row] : std::string(), kTextAttribute);
  PutRow(pageRows, status, kStatusAttribute);
}

void ShowFailure(const std::string& line) {
  for (unsigned row = 0; row < crt::ScreenHeight(); ++row) PutRow(row, {}, kTextAttribute);
  PutRow(0, line.substr(0, kScreenColumns), kTextAttribute);
  WaitForKey();
}

}  // namespace

std::optional<size_t> TopAfterKey(uint16_t keystroke, size_t top, size_t rowCount,
                                  unsigned pageRows) {
  const auto character = static_cast<uint8_t>(keystroke & 0xFF);
  if (character == 27 || character == 'q' || character == 'Q') return std::nullopt;
  if (character != 0) return top;
  const size_t lastTop = rowCount > pageRows ? rowCount - pageRows : 0;
  switch (keystroke >> 8) {
    case kUp:
      return top > 0 ? top - 1 : 0;
    case kDown:
      return std::min(top + 1, lastTop);
    case kPageUp:
      return top > pageRows ? top - pageRows : 0;
    case kPageDown:
      return std::min(top + pageRows, lastTop);
    case kHome:
      return 0;
    case kEnd:
      return lastTop;
    default:
      return top;
  }
}

void RunViewer(const Text& fileName) {
  bios::SetCursorType(kHiddenCursor);
  std::string failure;
  const std::optional<LoadedFile> file = Load(fileName, failure);
  if (!file) return ShowFailure(failure);
  const TextLines lines(file->bytes);
  const unsigned pageRows = crt::ScreenHeight() - 1u;
  std::optional<size_t> top = 0;
  while (top) {
    Draw(lines, *top, pageRows, StatusLine(fileName, *top, pageRows, lines.size(), file->cut));
    top = TopAfterKey(WaitForKey(), *top, lines.size(), pageRows);
  }
}

}  // namespace platform::viewer
