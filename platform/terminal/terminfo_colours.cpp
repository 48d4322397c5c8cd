// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/terminfo_colours.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/base/colon_list.h"

namespace platform::terminal {
namespace {

// Finds a terminal type's compiled terminfo entry on disk and takes one number out of it.
// TerminfoDirectories builds the search list from the environment, TerminfoColours tries each
// directory in turn, and ReadEntry loads the bytes of the first file that opens.
// CompiledEntryColours then checks the header and works out where the number lies, so damaged or
// short bytes give nothing instead of a read past the end.
constexpr unsigned kLegacyMagic = 0432;
constexpr unsigned kExtendedMagic = 01036;
constexpr unsigned kHeaderBytes = 12;
constexpr unsigned kColoursIndex = 13;  // `colors` in the numbers section
// Entries are small; anything larger is not one, and is not read whole.
constexpr size_t kLargestEntry = 1 << 16;

constexpr const char* kSystemDirectories[] = {"/etc/terminfo", "/lib/terminfo",
                                              "/usr/share/terminfo"};

// Little-endian, whatever the host's order; the caller makes sure that both bytes exist.
unsigned Short(std::string_view bytes, size_t offset) {
  return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
}

long SignedNumber(std::string_view bytes, size_t offset, unsigned width) {
  uint32_t value = 0;
  // Runs from the highest byte down, as the lowest is stored first.
  for (unsigned i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  // The narrowing keeps the sign: the bytes FF FF become -1, not 65535.
  if (width == 2) return static_cast<int16_t>(value);
  return static_cast<int32_t>(value);
}

void AppendSplit(const char* list, std::vector<std::string>& out) {
  for (std::string_view part : SplitColonList(list))
    if (part.empty())
      out.insert(out.end(), std::begin(kSystemDirectories), std::end(kSystemDirectories));
    else
      out.emplace_back(part);
}

// Only a regular file is read: a FIFO or a device put in its place must not hang the start.
std::optional<std::string> ReadEntry(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before fstat could refuse it.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> bytes;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace(kLargestEntry, '\0');
    const ssize_t got = read(fd, bytes->data(), bytes->size());
    // A failed read leaves an empty string, which CompiledEntryColours rejects as shorter than a
    // header.
    bytes->resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
  close(fd);
  return bytes;
}

}  // namespace

std::optional<long> CompiledEntryColours(std::string_view entry) {
  if (entry.size() < kHeaderBytes) return std::nullopt;
  const unsigned magic = Short(entry, 0);
  if (magic != kLegacyMagic && magic != kExtendedMagic) return std::nullopt;
  const unsigned width = magic == kLegacyMagic ? 2 : 4;
  const size_t names = Short(entry, 2), booleans = Short(entry, 4), numbers = Short(entry, 6);
  // The section must reach index 13, so it needs at least 14 numbers; a count from 0x8000 up would
  // be negative as a signed short.
  if (numbers <= kColoursIndex || numbers >= 0x8000) return std::nullopt;
  size_t offset = kHeaderBytes + names + booleans;
  // With 15 bytes of names and 38 of booleans, 12 + 15 + 38 = 65 is padded to 66; 13 numbers of 2
  // bytes further on, the value is at 92.
  offset += offset % 2;  // the numbers start on an even byte
  offset += kColoursIndex * width;
  if (offset + width > entry.size()) return std::nullopt;
  const long colours = SignedNumber(entry, offset, width);
  // Negative values mark a capability as absent or cancelled.
  if (colours < 0) return std::nullopt;
  return colours;
}

std::vector<std::string> TerminfoDirectories() {
  std::vector<std::string> directories;
  if (const char* own = std::getenv("TERMINFO"); own != nullptr && *own != '\0')
    directories.emplace_back(own);
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    directories.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS"); list != nullptr && *list != '\0')
    AppendSplit(list, directories);
  directories.insert(directories.end(), std::begin(kSystemDirectories),
                     std::end(kSystemDirectories));
  return directories;
}

std::optional<long> TerminfoColours(const std::string& term,
                                    const std::vector<std::string>& directories) {
  // A slash or a leading dot could lead out of the directory.
  if (term.empty() || term[0] == '.' || term.find('/') != std::string::npos) return std::nullopt;
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<uint8_t>(term[0]));
  for (const std::string& directory : directories) {
    for (const std::string& letter : {std::string(1, term[0]), std::string(hex)}) {
      // The first file that can be read decides: if its bytes are no valid entry, later
      // directories are not tried.
      if (const std::optional<std::string> entry = ReadEntry(directory + '/' + letter + '/' + term))
        return CompiledEntryColours(*entry);
    }
  }
  return std::nullopt;
}

}  // namespace platform::terminal
