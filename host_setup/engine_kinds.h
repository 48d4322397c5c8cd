#pragma once
// The host engines a game directory can be set up for, and what each of them offers.
#include <string_view>

namespace host_setup {

struct EngineKind {
  std::string_view name;          // the program's file name
  std::string_view setupProgram;  // its own set-up program; empty when it has none
  // Takes -privateserver, -nodes and -connect for a two-player game over the network.
  bool privateServerGame;
};

// Looked for in this order when no engine is named.
inline constexpr EngineKind kEngineKinds[] = {
    {"chocolate-doom", "chocolate-doom-setup", true},
    {"crispy-doom", "crispy-doom-setup", true},
    {"dsda-doom", "", false},
    {"prboom-plus", "", false},
};

// The kind whose program has this file name; nothing for an engine we do not know.
const EngineKind* KindNamed(std::string_view fileName);

}  // namespace host_setup
