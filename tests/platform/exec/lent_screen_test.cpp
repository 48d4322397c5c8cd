// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/lent_screen.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace platform::exec;

// Checks both ends of lending the screen: the environment built for a child, and the variable as a
// started process reads it. The lender is named by its process number, which the child compares
// with its parent's.
std::vector<std::string> Entries(const ChildEnvironment& environment) {
  std::vector<std::string> entries;
  for (char* const* entry = environment.Envp(); *entry != nullptr; ++entry)
    entries.emplace_back(*entry);
  return entries;
}

TEST(LentScreen, AChildGetsTheVariableNamingThisProcessOnlyWhenTheScreenIsLent) {
  // The stale entry must go even when nothing is lent. The alike one differs by a final S and must
  // stay, so the name has to be compared up to its "=".
  std::string path = "PATH=/bin", stale = "VANTOR_LENT_SCREEN=1", alike = "VANTOR_LENT_SCREENS=2";
  char* envp[] = {path.data(), stale.data(), alike.data(), nullptr};
  const std::string own = "VANTOR_LENT_SCREEN=" + std::to_string(getpid());
  EXPECT_EQ(Entries(ChildEnvironment(envp, true)), (std::vector<std::string>{path, alike, own}));
  EXPECT_EQ(Entries(ChildEnvironment(envp, false)), (std::vector<std::string>{path, alike}));
  EXPECT_EQ(Entries(ChildEnvironment(nullptr, false)), std::vector<std::string>{});
}

TEST(LentScreen, IsTakenOnlyFromTheParentAndThenLeavesTheEnvironment) {
  struct Case {
    std::string lender;
    bool lent;
  };
  // The third case is the parent's number with a digit added, which a comparison of leading digits
  // would accept.
  const Case cases[] = {{std::to_string(getppid()), true},
                        {std::to_string(getpid()), false},
                        {std::to_string(getppid()) + "0", false},
                        {"", false}};
  for (const Case& c : cases) {
    setenv(kLentScreenVariable, c.lender.c_str(), 1);
    EXPECT_EQ(ScreenLentByParent(), c.lent) << c.lender;
    EXPECT_NE(std::getenv(kLentScreenVariable), nullptr);
    // Looking leaves the variable in place, but taking removes it even when the answer is no.
    EXPECT_EQ(TakeLentScreen(), c.lent) << c.lender;
    EXPECT_EQ(std::getenv(kLentScreenVariable), nullptr);
  }
  EXPECT_FALSE(TakeLentScreen());
}

}  // namespace
