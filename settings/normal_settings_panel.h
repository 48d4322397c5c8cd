// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The normal settings panel (Alt-N).
void NormalSettingsPanel();
