// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a terminal's own answer about itself says of the colours it draws, where its terminfo
// entry says less (Debian's xterm says TERM=xterm, eight colours, and draws 256).
#include <string_view>

namespace platform::terminal {

// The display's questions: XTVERSION, then Primary Device Attributes, which every terminal
// answers, so that its answer ends the wait for the first.
inline constexpr std::string_view kIdentityQuery = "\x1b[>0q\x1b[c";

// Whether the body of an XTVERSION answer (">|XTerm(379)") names a terminal known to draw the
// 256-colour table: xterm, from the patch that first answered the question.
bool IdentityDraws256(std::string_view answer);

}  // namespace platform::terminal
