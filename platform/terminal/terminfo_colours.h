// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The number of colours a terminal type's compiled terminfo entry gives, read without a
// terminal library: only the header and the numbers section of the entry are needed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::terminal {

// The `colors` capability of a compiled entry, in the legacy (16-bit numbers) or the extended
// (32-bit numbers) format; nothing when absent, cancelled or the bytes are no entry.
std::optional<long> CompiledEntryColours(std::string_view entry);

// Where ncurses looks, in its order: $TERMINFO, ~/.terminfo, each of $TERMINFO_DIRS (an empty
// one standing for the system's), then the system's directories.
std::vector<std::string> TerminfoDirectories();

// The colours of `term`'s entry, from the first directory that has one (under its first letter,
// or its first letter's hex code, as macOS keeps them). A name that could leave the directory
// is not looked up.
std::optional<long> TerminfoColours(const std::string& term,
                                    const std::vector<std::string>& directories);

}  // namespace platform::terminal
