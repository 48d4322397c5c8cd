// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A display program keeps its alternate screen for the children it runs, so that the user's own
// screen never flashes up between two programs that both draw there, and names itself in their
// environment. A child that draws nothing itself (command.com) lends the screen on to its own
// children. The value is the lender's process id: a program takes the screen only from its
// parent, so a grandchild started by some other program never mistakes it for its own.
#include <string>
#include <vector>

namespace platform::exec {

inline constexpr char kLentScreenVariable[] = "VANTOR_LENT_SCREEN";

// Whether this process's parent keeps its screen for it.
bool ScreenLentByParent();
// The same, for the display program that takes the screen: the variable is removed from this
// process's environment, so nothing it starts later (or becomes) inherits it.
bool TakeLentScreen();

// A child's environment: `envp` without the variable, and with it naming this process when
// the screen is lent to the child.
class ChildEnvironment {
 public:
  ChildEnvironment(char* const* envp, bool lend);
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;
  char* const* Envp() const { return entries_.data(); }

 private:
  std::string lent_;
  std::vector<char*> entries_;
};

}  // namespace platform::exec
