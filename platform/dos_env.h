// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The environment as DOS programs see it.
#include "platform/base/text.h"

namespace dos {

// A variable's value, empty when unset. PATH is the host PATH as DOS paths separated by ";";
// COMSPEC is the host variable, else the command.com beside the running program, else the
// first along the host PATH, else empty.
Text GetEnv(const Text& name);
// Searches name alone (the current directory), then each directory of the ";"-separated list,
// with a "\" between directory and name where needed; only a plain file counts. Returns the full
// name found, or the empty text.
Text FSearch(const Text& name, const Text& directoryList);

}  // namespace dos
