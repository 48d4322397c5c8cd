// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <ostream>

#include "host_setup/directory_survey.h"

namespace host_setup {

// Writes what the survey found missing or out of date, a line of out for each file; false once
// a step failed, with its reason said.
bool InstallFound(const SetupRequest& request, const Findings& findings, std::ostream& out);

}  // namespace host_setup
