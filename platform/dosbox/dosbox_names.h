// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Names that DOSBox reads otherwise than our drive does: the DOS devices, which a file of that
// base never reaches inside DOSBox, and the form of DOSBox's own short names for long host names,
// which may stand for a sibling there.
#include <string_view>

namespace platform::dosbox {

// CON, NUL, AUX, PRN, CLOCK$, COM1-COM9, LPT1-LPT9 and DOSBox's EMMXXXX0 as the base of a DOS
// name, with any extension or none.
bool IsDeviceName(std::string_view dosName);
// A base that ends in "~" and digits ("AB~1", "XYLOP~10").
bool HasShortNameForm(std::string_view dosName);

}  // namespace platform::dosbox
