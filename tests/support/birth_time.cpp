// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/birth_time.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

namespace testing_support {

// Reads a file's birth time through statx, and makes a file strictly younger than another by
// creating and removing it until the stamps differ.
std::optional<int64_t> BirthTimeOf(const std::filesystem::path& path) {
  struct statx st;
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &st) != 0) return {};
  if ((st.stx_mask & STATX_BTIME) == 0) return {};
  return int64_t{st.stx_btime.tv_sec} * 1'000'000'000 + st.stx_btime.tv_nsec;
}

bool WriteBornAfter(const TempDir& dir, const std::string& name, const std::string& after) {
  const auto older = BirthTimeOf(dir.path() / after);
  for (int tries = 0; tries < 1000; ++tries) {
    if (BirthTimeOf(dir.Write(name, "")) > older) return true;
    // Truncating an existing file keeps its birth time, so only a removed one gets a new stamp on
    // the next try.
    std::filesystem::remove(dir.path() / name);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace testing_support
