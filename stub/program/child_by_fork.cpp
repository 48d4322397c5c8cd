// SPDX-License-Identifier: GPL-2.0-or-later
// The stub makes its one child with fork: it has next to nothing to copy, so sharing memory with
// the child would save it nothing, and fork needs no stack or signal care of its own.
#include "platform/spawn/child_start.h"
#include "platform/spawn/syscalls.h"

namespace spawn {

long StartChildProcess(const ChildStart& start) {
  long pid = sys::Fork();
  if (pid == 0) BecomeChild(start);
  return pid;
}

}  // namespace spawn
