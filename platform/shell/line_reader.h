// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Lines of a batch file or of the interpreter's standard input, each line's end (CR LF or LF)
// removed; a last line without an end counts too.
#include <cstddef>
#include <vector>

#include "platform/base/text.h"

namespace platform::shell {

class LineReader {
 public:
  // chunk is how much one read takes: 1 for standard input, so that nothing a child program
  // might read there is taken from it in advance.
  LineReader(int fd, size_t chunk);
  // The next line; characters past the 255 a line holds are dropped. False at the end of input.
  bool ReadLine(Text& line);

 private:
  bool NextByte(char& byte);

  int fd_;
  std::vector<char> buffer_;
  size_t position_ = 0;
  size_t end_ = 0;
};

}  // namespace platform::shell
