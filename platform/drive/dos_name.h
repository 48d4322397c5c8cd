// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The DOS names of host entries: a host name that is already a valid 8.3 name keeps it in upper
// case; every other entry gets an alias made from its own name (HACKING.md states the rule), so
// that it keeps it whatever arrives or leaves beside it, short of a clash.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::drive {

// True when the name, upper-cased, is an 8.3 name of characters DOS accepts in names.
bool IsValidDosName(std::string_view name);
// True when host name a keeps a valid DOS name that b, differing from it in letter case only,
// also claims: the exact upper-case spelling first, then the exact lower-case one, then byte
// order.
bool KeepsNameBefore(std::string_view a, std::string_view b);
// When a host entry came into its directory (nanoseconds of the host's clock), where the host
// tells; asked only of entries whose host bases claim the same alias.
using BirthTimeOf = std::function<std::optional<int64_t>(uint32_t entry)>;
// The DOS names of a directory's host entries (same order as the host names; "." and ".."
// excluded). Deterministic for a given set of names and birth times, whatever order they come in.
std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames,
                                        const BirthTimeOf& birthOf = {});
// FNV-1a, 64 bits, of the bytes as written: fixed for good, since aliases made of it are kept in
// stubs and batch files.
uint64_t Fnv1a(std::string_view bytes);
// The DOS name an entry has when nothing beside it claims the same: its valid name upper-cased,
// or the plain form of its alias.
std::string SingleDosName(std::string_view hostName);
// The plain form of the entry's alias, also for a host name that is a valid name.
std::string PlainAlias(std::string_view hostName);

}  // namespace platform::drive
