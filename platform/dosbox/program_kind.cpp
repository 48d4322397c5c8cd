// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/program_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/drive/dos_name.h"

namespace platform::dosbox {
namespace {

constexpr unsigned kHeaderLength = 64;
constexpr unsigned kNewHeaderOffsetAt = 0x3C;  // e_lfanew, 32 bits little-endian

// A short read counts as failure, so an offset past the end of the file gives false.
bool ReadAt(int fd, uint64_t offset, uint8_t* bytes, unsigned count) {
  return pread(fd, bytes, count, static_cast<off_t>(offset)) == static_cast<ssize_t>(count);
}

// The top byte is widened before its shift, since 128 or more shifted by 24 would not fit an int.
uint32_t Little32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool StartsWith(const uint8_t* bytes, unsigned count, std::string_view magic) {
  return count >= magic.size() &&
         std::string_view(reinterpret_cast<const char*>(bytes), magic.size()) == magic;
}

// More than four characters are required, so ".COM" alone does not count.
bool HasComName(const std::string& hostPath) {
  std::string dosName = drive::SingleDosName(hostPath.substr(hostPath.rfind('/') + 1));
  return dosName.size() > 4 && dosName.compare(dosName.size() - 4, 4, ".COM") == 0;
}

ProgramKind ClassifyOpen(int fd, const std::string& hostPath) {
  std::array<uint8_t, kHeaderLength> header{};
  ssize_t got = pread(fd, header.data(), header.size(), 0);
  // A failed read counts as an empty file: no magic matches and the name decides.
  unsigned count = got > 0 ? static_cast<unsigned>(got) : 0;
  if (StartsWith(header.data(), count, "MZ")) {
    std::array<uint8_t, 4> signature{};
    // The offset field fills bytes 60 to 63, so it is used only when all 64 were read; a shorter
    // "MZ" file is taken as DOS. The signature's length is given explicitly because it holds zero
    // bytes.
    bool windows = count == kHeaderLength &&
                   ReadAt(fd, Little32(&header[kNewHeaderOffsetAt]), signature.data(), 4) &&
                   StartsWith(signature.data(), 4, std::string_view("PE\0\0", 4));
    return windows ? ProgramKind::kWindows : ProgramKind::kDos;
  }
  // Tested before the name, so a script called RUN.COM stays with the host.
  if (StartsWith(header.data(), count, "\177ELF") || StartsWith(header.data(), count, "#!"))
    return ProgramKind::kHost;
  return HasComName(hostPath) ? ProgramKind::kDos : ProgramKind::kHost;
}

}  // namespace

ProgramKind ClassifyProgram(const std::string& hostPath) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return ProgramKind::kHost;
  struct stat st;
  // Checks the descriptor already open, so the bytes classified belong to the file tested here.
  bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ProgramKind kind = regular ? ClassifyOpen(fd, hostPath) : ProgramKind::kHost;
  close(fd);
  return kind;
}

}  // namespace platform::dosbox
