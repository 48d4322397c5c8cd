#include "platform/viewer/text_rows.h"

#include <algorithm>

namespace platform::viewer {

TextRows::TextRows(TextFile& file, IndexShape shape)
    : shape_(shape),
      scan_(file, shape.blockBytes),
      fetch_(file, shape.blockBytes),
      checkpoints_{{0, 0}},
      spacing_(std::max<uint64_t>(shape.checkpointBytes, 1)) {}

void TextRows::Reach(uint64_t count) {
  while (!complete_ && (known_ < count || scan_.Offset() < shape_.blockBytes)) {
    if (!scan_.NextRow(nullptr)) {
      complete_ = true;
      break;
    }
    ++known_;
    NoteRowStart();
  }
}

// Thinning keeps every other checkpoint and doubles the spacing, so the index stays within its
// bound and a row still lies about one spacing's worth of text at most past the checkpoint
// before it.
void TextRows::NoteRowStart() {
  if (scan_.Offset() - checkpoints_.back().offset < spacing_) return;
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
  for (uint64_t row = from.row; row < first; ++row)
    if (!fetch_.NextRow(nullptr)) return 0;
  size_t laidOut = 0;
  while (laidOut < rows.size() && fetch_.NextRow(&rows[laidOut])) ++laidOut;
  return laidOut;
}

}  // namespace platform::viewer
