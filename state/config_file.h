// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// VANTOR.CFG in the game directory.

void LoadConfig(bool forced);
// Returns false when the record could not be written (the caller says so after the banner).
bool SaveConfig();
