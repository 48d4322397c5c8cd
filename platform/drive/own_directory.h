// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The running program's own directory, which ends the host's search path: programs installed
// beside each other (command.com, list.com) find one another wherever the host PATH points.
#include <string>
#include <string_view>

namespace platform::drive {

// Without its final slash; empty when the host cannot tell it.
std::string OwnDirectory();
// Whether two host directory texts name the same directory, however they are spelt.
bool SameHostDirectory(std::string_view a, std::string_view b);

}  // namespace platform::drive
