// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The arguments a host program gets from a DOS command tail: the tail's words, each one that
// names an existing entry turned into that entry's host name.
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace platform::exec {

// A DOS name in the current directory gives the host name ("EVIT~ELQ.WAD" -> "eviternity.wad"),
// a DOS path the host path ("C:\GAMES\DOOM\MYWAD.TXT" -> "/games/doom/mywad.txt"); every other
// word, host absolute paths included, stays as it is.
std::string HostWord(const Text& word);
std::vector<std::string> HostArguments(const Text& tail);

}  // namespace platform::exec
