// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace platform::shell {

// Turns a descriptor's bytes into lines: ReadLine takes them one by one from NextByte, which
// refills the buffer once it is used up. A chunk of 0 becomes 1, since a read of no bytes would
// look like the end of input.
LineReader::LineReader(int fd, size_t chunk) : fd_(fd), buffer_(chunk == 0 ? 1 : chunk) {}

bool LineReader::NextByte(char& byte) {
  while (position_ == end_) {
    ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    position_ = 0;
    end_ = static_cast<size_t>(n);
  }
  byte = buffer_[position_++];
  return true;
}

bool LineReader::ReadLine(Text& line) {
  line = Text();
  // A CR is held back for one byte: LF or the end of input drops it, anything else puts it back
  // into the line first.
  bool any = false, carriageReturn = false;
  char byte;
  while (NextByte(byte)) {
    any = true;
    if (byte == '\n') return true;
    if (carriageReturn) line.Append('\r');
    carriageReturn = byte == '\r';
    if (!carriageReturn) line.Append(static_cast<uint8_t>(byte));
  }
  return any;
}

}  // namespace platform::shell
