// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Host files' birth times, for tests of which of two files has been in a directory longer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace testing_support {

// Nanoseconds; none where the file system keeps no birth times.
std::optional<int64_t> BirthTimeOf(const std::filesystem::path& path);
// Writes an empty file, made again until the file system's coarse clock has stamped it later
// than `after`; false when that never came.
bool WriteBornAfter(const TempDir& dir, const std::string& name, const std::string& after);

}  // namespace testing_support
