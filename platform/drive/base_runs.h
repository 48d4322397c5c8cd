// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drive/dos_name.h"

namespace platform::drive {

// What an alias is made of: the host base without leading dots and last extension, its
// readable start and the extension as they stand in the alias (".WAD", or "").
struct AliasParts {
  std::string_view hostBase;
  std::string readable;
  std::string extension;
  uint64_t hash = 0;
  uint32_t entry = 0;  // index into the host names
};

// The host bases of the parts in byte order, each a run of the positions of its entries in
// that order, with the age of each base: the birth time of its oldest entry, asked for once
// and only where the base is in a clash.
class BaseRuns {
 public:
  BaseRuns(const std::vector<std::string>& hostNames, const std::vector<AliasParts>& parts,
           const BirthTimeOf& birthOf);

  const std::vector<uint32_t>& Order() const { return order_; }
  uint32_t RunOf(uint32_t part) const { return runOf_[part]; }

  // True when the host base of run a has been in the directory longer than run b's: the older
  // birth first, a base without one after every base with one, then byte order.
  bool Before(uint32_t a, uint32_t b) {
    const std::optional<int64_t>& ageA = AgeOf(a);
    const std::optional<int64_t>& ageB = AgeOf(b);
    if (ageA.has_value() != ageB.has_value()) return ageA.has_value();
    if (ageA && *ageA != *ageB) return *ageA < *ageB;
    return a < b;
  }

 private:
  const std::optional<int64_t>& AgeOf(uint32_t run) {
    if (!ages_[run]) {
      std::optional<int64_t> oldest;
      if (birthOf_)
        for (uint32_t at = starts_[run]; at < starts_[run + 1]; ++at)
          if (auto birth = birthOf_(parts_[order_[at]].entry);
              birth && (!oldest || *birth < *oldest))
            oldest = birth;
      ages_[run] = oldest;
    }
    return *ages_[run];
  }

  const std::vector<AliasParts>& parts_;
  const BirthTimeOf& birthOf_;
  std::vector<uint32_t> order_;   // part indices in byte order of host base, then host name
  std::vector<uint32_t> runOf_;   // by part index
  std::vector<uint32_t> starts_;  // each run's first position in order_, then the end
  std::vector<std::optional<std::optional<int64_t>>> ages_;  // by run, once asked for
};

}  // namespace platform::drive
