// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The host engines a game directory can be set up for, and what each of them offers.
#include <string_view>

namespace host_setup {

struct EngineKind {
  std::string_view name;          // the program's file name
  std::string_view setupProgram;  // its own set-up program; empty when it has none
  // Takes -privateserver, -nodes and -connect for a two-player game over the network.
  bool privateServerGame;
  // Applies a PWAD's DEHACKED lump only when told -dehlump; the others apply it unasked.
  bool dehLumpOption;
};

// Looked for in this order when no engine is named. Each of them takes -deh for a DEHACKED
// file. The set-up programs' names are Debian's (chocolate-doom-setup links to chocolate-setup).
inline constexpr EngineKind kEngineKinds[] = {
    {"chocolate-doom", "chocolate-doom-setup", true, true},
    {"crispy-doom", "crispy-setup", true, false},
    {"dsda-doom", "", false, false},
    {"prboom-plus", "", false, false},
};

// The kind whose program has this file name; nothing for an engine we do not know.
const EngineKind* KindNamed(std::string_view fileName);

}  // namespace host_setup
