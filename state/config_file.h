#pragma once
// VANTOR.CFG in the game directory.

void LoadConfig(bool forced);
// Returns false when the record could not be written (the caller says so after the banner).
bool SaveConfig();
