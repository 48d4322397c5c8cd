// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The nine PWAD slots on the main screen: the current slot's marker, assigning and clearing.
// The names in the nine slots, each in its cell.
void DrawSlotNames();
// Space (clear false: the selected entry's name into the current slot) or "C" (clear true).
void SetSlot(bool clear);
// Right (true) or Left (false), wrapping round between slots 9 and 1.
void MoveSlotCursor(bool right);
