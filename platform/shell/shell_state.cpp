// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/shell/shell_state.h"

namespace platform::shell {

// Holds the one record, built at the first call; a reset assigns into it, so references stay
// valid.
ShellState& Shell() {
  static ShellState state;
  return state;
}

void ResetShellState() {
  Shell() = ShellState{};
}

}  // namespace platform::shell
