// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Whether an SDL game started from here can show itself. Without X or Wayland, and away from a
// Linux console where SDL's KMS/DRM driver draws, SDL opens no window and the game sits there
// unseen until it is killed, so the game is not started at all.
#include <string_view>

namespace platform {

inline constexpr std::string_view kNoDisplayLine =
    "No display for the game: run it in a desktop session, or on a Linux console";

// DISPLAY or WAYLAND_DISPLAY is set, standard input is a Linux virtual console (/dev/ttyN), or
// the user chose SDL's video driver (SDL_VIDEODRIVER) and so knows best.
bool HasGameDisplay();

}  // namespace platform
