// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/drive_state.h"

#include <unistd.h>

namespace platform::drive {

DriveState& Drive() {
  static DriveState state;
  return state;
}

void ResetDriveState() {
  // The assignment below only overwrites the descriptor's number, so the open descriptor has to be
  // closed first.
  if (Drive().watcher.descriptor >= 0) close(Drive().watcher.descriptor);
  Drive() = DriveState{};
}

}  // namespace platform::drive
