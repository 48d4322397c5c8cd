// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One line on stderr about a DOS program that is run or refused, every byte outside printable
// ASCII shown as `?`, so a name in it cannot act on the terminal.
#include <string>
#include <string_view>

namespace platform::dosbox {

void Report(std::string_view line);
// A name as it stands in such a line, in quotes.
std::string Quoted(std::string_view name);

}  // namespace platform::dosbox
