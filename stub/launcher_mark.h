// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How a launcher tells that it is running under itself: it marks its child's environment with a
// hash of its own image, and refuses to start when that mark is already there. A game directory
// whose DOOM_O is a launcher again (a copy, or a batch file or script that runs DOOM.EXE) would
// otherwise start one launcher after another until the process limit. Copies of one launcher
// differ only in their stored lists, which the hash leaves out. Free of library calls, for the
// stub's freestanding build.
#include <cstdint>

// The marks of every launcher up the chain, newest first, separated by ':'.
constexpr char kLauncherVariable[] = "VANTOR_LAUNCHERS";

struct LauncherMark {
  char hex[17];  // FNV-1a 64 in hex
};
// The mark of the image bytes [0, size) with the stored list (file offsets 144 to 262) left out.
LauncherMark MarkOfImage(const uint8_t* image, unsigned size);
// True when the variable's value (nullptr when unset) holds mark as one of its marks.
bool HoldsMark(const char* value, const LauncherMark& mark);

// Room for the variable with the marks of a deep chain; marks past it are dropped, oldest first.
constexpr unsigned kMarkEntryCapacity = 512;
// The environment for the launcher's child: envp with "VANTOR_LAUNCHERS=<mark>:<inherited marks>"
// written into entry (kMarkEntryCapacity bytes), replacing an inherited one in place or added in
// fresh memory (envp as it stands when there is none to be had).
char* const* MarkedEnvironment(char** envp, const LauncherMark& mark, char* entry);
