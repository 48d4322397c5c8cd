#pragma once
// The normal settings panel (Alt-N).
void NormalSettingsPanel();
