// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whether a name is there, as the screens ask it.
#include "platform/base/text.h"

// True when a directory search for the name with attribute mask 63 finds an entry.
bool FileExists(const Text& name);
