// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The "E" key: the highlighted WAD's ENDOOM, the text screen its game shows when it ends, until
// a key; or a message box where the file has none.
void ShowEndoom();
