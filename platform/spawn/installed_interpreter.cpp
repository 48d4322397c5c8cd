// SPDX-License-Identifier: GPL-2.0-or-later
// Each program that carries the process core names its installed command.com through its
// build: the launcher in the build tree names the build's own, the one to be installed the
// installed one.
#include "platform/spawn/interpreter_search.h"

namespace spawn {

const char kInstalledInterpreter[] = VANTOR_INSTALLED_INTERPRETER;

}  // namespace spawn
