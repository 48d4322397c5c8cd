// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The interpreter's CD: without an argument it tells the current directory, else it moves there.
#include "platform/base/text.h"

namespace platform::shell {

void ChangeDirectory(const Text& argument);

}  // namespace platform::shell
