// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/base_runs.h"

#include <algorithm>

namespace platform::drive {

// Sorts part indices by host base, then host name, so that equal bases lie side by side, and
// numbers these runs in byte order, the order Before falls back on for ties.
BaseRuns::BaseRuns(const std::vector<std::string>& hostNames, const std::vector<AliasParts>& parts,
                   const BirthTimeOf& birthOf)
    : parts_(parts), birthOf_(birthOf), runOf_(parts.size()) {
  order_.resize(parts.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
    if (parts[a].hostBase != parts[b].hostBase) return parts[a].hostBase < parts[b].hostBase;
    return hostNames[parts[a].entry] < hostNames[parts[b].entry];
  });
  for (uint32_t at = 0; at < order_.size(); ++at) {
    if (at == 0 || parts[order_[at]].hostBase != parts[order_[at - 1]].hostBase)
      starts_.push_back(at);
    runOf_[order_[at]] = static_cast<uint32_t>(starts_.size() - 1);
  }
  // The closing end lets AgeOf read starts_[run + 1] for the last run: bases A, A, B give 0, 2, 3.
  starts_.push_back(static_cast<uint32_t>(order_.size()));
  ages_.resize(starts_.size() - 1);
}

}  // namespace platform::drive
