// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/viewer/text_file.h"

#include <unistd.h>

#include <cerrno>

namespace platform::viewer {

TextFile::TextFile(const Text& name) {
  dos::ResetForReading(file_, name, 1);
  openResult_ = dos::IoResult();
}

TextFile::~TextFile() {
  if (openResult_ != 0) return;
  dos::Close(file_);
  dos::IoResult();
}

size_t TextFile::ReadAt(uint64_t offset, std::span<uint8_t> buffer) {
  if (openResult_ != 0) return 0;
  size_t done = 0;
  // A read may stop short of the end (files under /proc give a page at a time): only an empty
  // read ends the file.
  while (done < buffer.size()) {
    const ssize_t n = pread(file_.handle, buffer.data() + done, buffer.size() - done,
                            static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readFailed_ = true;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

}  // namespace platform::viewer
