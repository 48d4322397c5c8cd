#pragma once
// The host's search path, and the running program's own directory, which ends it: programs
// installed beside each other (command.com, list.com) find one another wherever the host PATH
// points.
#include <string>
#include <string_view>
#include <vector>

namespace platform::drive {

// The entries of a host PATH value in order, empty ones (the current directory, to the host)
// included; none for a missing value.
std::vector<std::string_view> SplitHostPath(const char* value);

// Without its final slash; empty when the host cannot tell it.
std::string OwnDirectory();
// Whether two host directory texts name the same directory, however they are spelt.
bool SameHostDirectory(std::string_view a, std::string_view b);

}  // namespace platform::drive
