// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The rows of a text file, found lazily as the viewer moves: only as far as it has looked is
// the file read, and the rows found so far are remembered by a sparse index of row starts (a
// checkpoint every 64 KB of text or so), so that memory stays small for a file of any size.
// Rows near a checkpoint are laid out again from it when they are shown.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/viewer/row_cursor.h"
#include "platform/viewer/text_file.h"

namespace platform::viewer {

struct IndexShape {
  size_t blockBytes = 64 << 10;             // one read of the file
  uint64_t checkpointBytes = 64 << 10;      // text between two checkpoints, at first
  size_t maxCheckpoints = size_t{1} << 16;  // beyond this, every other one goes
};

class TextRows {
 public:
  explicit TextRows(TextFile& file, IndexShape shape = {});

  // Finds rows until `count` of them are known or the text has ended. The first block is
  // always counted whole, so a short file's size is known at the first look.
  void Reach(uint64_t count);
  // The rows found so far; all of them once Complete.
  uint64_t KnownRows() const { return known_; }
  bool Complete() const { return complete_; }
  // Lays out the rows from `first` on into `rows`, as many as fit or the text holds, and
  // returns how many it laid out.
  size_t Fetch(uint64_t first, std::span<std::string> rows);
  // What the index holds, which stays under the shape's bound whatever the file's size.
  size_t CheckpointCount() const { return checkpoints_.size(); }

 private:
  struct Checkpoint {
    uint64_t offset;
    uint64_t row;
  };
  void AddCheckpoint();

  IndexShape shape_;
  RowCursor scan_;
  RowCursor fetch_;
  std::vector<Checkpoint> checkpoints_;
  uint64_t spacing_;
  uint64_t known_ = 0;
  bool complete_ = false;
};

}  // namespace platform::viewer
