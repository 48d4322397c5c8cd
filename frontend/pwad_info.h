// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The "I" key: the highlighted PWAD's information file shown by LIST.COM, or a message box that
// says what is missing.
#include "platform/base/text.h"

// The game directory, the selected entry's name up to and including its first ".", and "TXT".
Text InfoFileName();
void ShowPwadInfo();
