// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/viewer/text_rows.h"

#include <algorithm>
#include <limits>

namespace platform::viewer {

TextRows::TextRows(TextFile& file, IndexShape shape)
    : shape_(shape),
      scan_(file, shape.blockBytes),
      fetch_(file, shape.blockBytes),
      checkpoints_{{0, 0}},
      spacing_(std::max<uint64_t>(shape.checkpointBytes, 1)) {}

// Rows are counted in runs between checkpoints, so that counting a large file costs no more
// than the layout of its bytes.
void TextRows::Reach(uint64_t count) {
  constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();
  while (!complete_ && (known_ < count || scan_.Offset() < shape_.blockBytes)) {
    const uint64_t checkpointAt = checkpoints_.back().offset + spacing_;
    const uint64_t wanted = known_ < count ? count - known_ : kNoLimit;
    const uint64_t stop = known_ < count ? checkpointAt : std::min(checkpointAt, shape_.blockBytes);
    bool ended = false;
    known_ += scan_.SkipRows(wanted, stop, ended);
    complete_ = ended;
    if (scan_.Offset() >= checkpointAt && !ended) AddCheckpoint();
  }
}

// Thinning keeps every other checkpoint and doubles the spacing, so the index stays within its
// bound and a row still lies about one spacing's worth of text at most past the checkpoint
// before it.
void TextRows::AddCheckpoint() {
  checkpoints_.push_back({scan_.Offset(), known_});
  if (checkpoints_.size() <= std::max<size_t>(shape_.maxCheckpoints, 2)) return;
  size_t kept = 0;
  for (size_t i = 0; i < checkpoints_.size(); i += 2) checkpoints_[kept++] = checkpoints_[i];
  checkpoints_.resize(kept);
  spacing_ *= 2;
}

size_t TextRows::Fetch(uint64_t first, std::span<std::string> rows) {
  Reach(first + rows.size());
  const auto after = std::upper_bound(
      checkpoints_.begin(), checkpoints_.end(), first,
      [](uint64_t row, const Checkpoint& checkpoint) { return row < checkpoint.row; });
  const Checkpoint& from = *(after - 1);
  fetch_.MoveTo(from.offset);
  bool ended = false;
  if (fetch_.SkipRows(first - from.row, std::numeric_limits<uint64_t>::max(), ended) <
      first - from.row)
    return 0;
  size_t laidOut = 0;
  while (laidOut < rows.size() && fetch_.NextRow(rows[laidOut])) ++laidOut;
  return laidOut;
}

}  // namespace platform::viewer
