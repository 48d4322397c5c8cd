// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the running program keeps of its own start and of the programs it ran: one record, so
// that one reset puts it back as at program start.
#include <signal.h>

#include <cstdint>

#include "platform/base/text.h"

namespace platform::run {

struct RunState {
  Text commandTail;         // as StartProgram took it
  uint16_t exitCode = 0;    // of the last program dos::Exec ran
  sigset_t maskBeforeHold;  // the signal mask HoldEndingSignals replaced
};

RunState& Run();
void ResetRunState();

}  // namespace platform::run
