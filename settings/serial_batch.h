// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The serial-game batch file vantorB.bat.
#include "platform/base/text.h"
#include "state/config_record.h"

// The batch file's one line for an entry: the SerSetUp command with its options, no line end.
Text SerialBatchLine(const NetEntry& entry);
// Writes the batch file for the entry and returns "vantorB.bat" and a carriage return; returns
// the empty text when the file could not be written completely.
Text WriteSerialBatch(const NetEntry& entry);
// What "T" on the main screen and "R" in the editor do: writes the batch file and hands its
// name off, or, when it could not be written, says so in a message box and hands nothing off.
// Returns true when the hand-off was made.
bool StartSerialGame(const NetEntry& entry);
