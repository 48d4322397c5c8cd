// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/exec/lent_screen.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/spawn/environment.h"

namespace platform::exec {
namespace {

bool IsLentScreenEntry(const char* entry) {
  return spawn::EntryValue(entry, kLentScreenVariable) != nullptr;
}

}  // namespace

bool ScreenLentByParent() {
  const char* lender = std::getenv(kLentScreenVariable);
  // Once the lender has died this process has another parent, so the numbers differ and the loan
  // lapses.
  return lender != nullptr && std::to_string(getppid()) == lender;
}

bool TakeLentScreen() {
  // Asked before the variable goes, since the answer is read from it.
  const bool lent = ScreenLentByParent();
  unsetenv(kLentScreenVariable);
  return lent;
}

ChildEnvironment::ChildEnvironment(char* const* envp, bool lend) {
  // An inherited entry is dropped even without lending; a null envp counts as empty.
  for (char* const* entry = envp; entry != nullptr && *entry != nullptr; ++entry)
    if (!IsLentScreenEntry(*entry)) entries_.push_back(*entry);
  if (lend) {
    lent_ = std::string(kLentScreenVariable) + '=' + std::to_string(getpid());
    // Points into lent_, which must not change afterwards; the other entries still belong to envp.
    entries_.push_back(lent_.data());
  }
  entries_.push_back(nullptr);
}

}  // namespace platform::exec
