// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/game_display.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

// The kernel's virtual consoles are character devices of major 4 below minor 64 (the serial
// ports take the minors above).
constexpr unsigned kConsoleMajor = 4, kSerialMinors = 64;

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool InputIsVirtualConsole() {
  struct stat st;
  return fstat(STDIN_FILENO, &st) == 0 && S_ISCHR(st.st_mode) &&
         major(st.st_rdev) == kConsoleMajor && minor(st.st_rdev) < kSerialMinors;
}

}  // namespace

bool HasGameDisplay() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER") ||
         InputIsVirtualConsole();
}

}  // namespace platform
