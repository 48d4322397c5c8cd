// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The host's colon-separated lists (PATH, DOOMWADPATH, TERMINFO_DIRS), for hosted code.
#include <string_view>
#include <vector>

// Every entry in order, empty ones included, since some lists give those a meaning (the current
// directory in PATH, the system's directories in TERMINFO_DIRS); none for a missing value.
inline std::vector<std::string_view> SplitColonList(const char* value) {
  std::vector<std::string_view> entries;
  if (value == nullptr) return entries;
  const std::string_view list = value;
  for (size_t start = 0;;) {
    const size_t colon = list.find(':', start);
    entries.push_back(list.substr(start, colon - start));
    if (colon == std::string_view::npos) return entries;
    start = colon + 1;
  }
}
