// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Names settled in one host directory with as few looks at the host as the naming rule allows:
// a valid name is held by its exact upper-case spelling, else its exact lower-case one, so those
// are looked up directly, and only an alias needs the directory's listing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::drive {

struct Lookup {
  uint16_t error = 0;  // 0, 3 (no such directory) or 5 (it cannot be searched)
  std::optional<std::string> hostName;
};

// The entry a program names by its exact host name or by its DOS name in any letter case.
Lookup FindEntry(const std::string& hostDir, std::string_view name);
// The DOS name of an entry of the directory, given its host name.
std::string DosNameIn(const std::string& hostDir, std::string_view hostName);

}  // namespace platform::drive
