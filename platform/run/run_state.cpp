// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/run/run_state.h"

namespace platform::run {

RunState& Run() {
  static RunState state;
  return state;
}

void ResetRunState() {
  // Assigns in place, so references that Run() gave earlier stay valid.
  Run() = RunState{};
}

}  // namespace platform::run
