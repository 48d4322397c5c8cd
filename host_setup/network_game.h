// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A SerSetUp game as the engine's two-player network game: the answering machine hosts a
// private server that starts the game when both players are in, the dialling one connects to
// the address it dials. Nothing registers with a public master server.
#include <optional>
#include <string>
#include <string_view>

#include "host_setup/engine_kinds.h"
#include "host_setup/serial_line.h"

namespace host_setup {

inline constexpr int kGamePort = 2342;  // the engines' own default, UDP

// An IPv4 dotted quad, or a host name of letters, digits, dots and hyphens that starts with a
// letter or digit (so it can never be taken for an option).
bool IsNetworkAddress(std::string_view address);

// The engine's words for the game; nothing, with the reason in problem, when there is no game
// to start.
std::optional<std::string> NetworkGameWords(const EngineKind* kind, std::string_view engineName,
                                            const SerialGame& game, std::string& problem);

}  // namespace host_setup
