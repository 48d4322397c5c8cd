#pragma once
// The DOS names of host entries: a host name that is already a valid 8.3 name keeps it in upper
// case; every other entry gets an alias BASE~N.EXT, numbered within its directory.
#include <string>
#include <string_view>
#include <vector>

namespace platform::drive {

// Upper case for ASCII letters only; every other byte stays.
std::string UpperAscii(std::string_view name);
// True when the name, upper-cased, is an 8.3 name of characters DOS accepts in names.
bool IsValidDosName(std::string_view name);
// The DOS names of a directory's host entries (same order as the host names; "." and ".."
// excluded). Deterministic for a given set of names, whatever order they come in.
std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames);
// The DOS name an entry would have alone in its directory (where the directory cannot be read).
std::string SingleDosName(std::string_view hostName);

}  // namespace platform::drive
