// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// DOS wildcards: a pattern is laid out in the two fields of a DOS name, eight characters of
// name and three of extension, where `*` fills the rest of its field with `?` and `?` matches
// any character or the field's padding.
#include <string_view>

namespace platform::drive {

struct DosPattern {
  char name[8];
  char extension[3];
};

DosPattern CompilePattern(std::string_view pattern);
bool Matches(const DosPattern& pattern, std::string_view dosName);

}  // namespace platform::drive
