// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Paths written into the launcher scripts as single-quoted shell words, and read back.
#include <optional>
#include <string>
#include <string_view>

namespace host_setup {

// The text as one single-quoted word, each ' written as '\''; nothing when it holds a newline,
// which a script line cannot carry.
std::optional<std::string> ShellQuoted(std::string_view text);
// Reads a word made of single-quoted pieces and \' from the start of text (as ShellQuoted
// writes it) and gives its value and the length it took; nothing for any other shape.
std::optional<std::string> QuotedWordAt(std::string_view text, size_t& taken);

}  // namespace host_setup
