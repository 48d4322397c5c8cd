// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/base/colon_list.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Checks SplitColonList against a table: a null value gives no entries, an empty one gives a
// single empty entry, and each colon adds one more, so ":/bin:" gives three.
struct ListCase {
  const char* value;
  std::vector<std::string_view> entries;
};

TEST(ColonList, KeepsEveryEntryInOrderTheEmptyOnesToo) {
  const ListCase cases[] = {
      {nullptr, {}},
      {"", {""}},
      {"/usr/bin", {"/usr/bin"}},
      {"/bin:/usr/bin", {"/bin", "/usr/bin"}},
      {":/bin:", {"", "/bin", ""}},
      {"/bin::/usr/bin", {"/bin", "", "/usr/bin"}},
  };
  for (const ListCase& c : cases)
    EXPECT_EQ(SplitColonList(c.value), c.entries) << (c.value ? c.value : "(none)");
}

}  // namespace
