// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A file the viewer shows: opened as DOS opens a file for reading (its DOS name, its owner's
// read bit, a plain file only, so a FIFO or a device is refused before anything waits on it),
// then read in blocks at 64-bit offsets, since the DOS file pointer stops at 2 GB and the viewer
// shows a file of any size.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/text.h"
#include "platform/dos_files.h"

namespace platform::viewer {

class TextFile {
 public:
  explicit TextFile(const Text& name);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // The DOS result code of the opening: 0 when the file can be read.
  uint16_t OpenResult() const { return openResult_; }
  // Fills the buffer from the offset on and returns how much it holds: less only where the file
  // ends, or where it cannot be read further, which counts as its end.
  size_t ReadAt(uint64_t offset, std::span<uint8_t> buffer);
  // True once a read has failed, to tell a file that cannot be read from an empty one.
  bool ReadFailed() const { return readFailed_; }

 private:
  dos::File file_;
  uint16_t openResult_;
  bool readFailed_ = false;
};

}  // namespace platform::viewer
