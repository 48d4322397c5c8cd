// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A child bound to the life of this process, for DOSBox, whose run directory only its starter
// removes: the child dies with this process (SIGKILL gives the starter no chance to end it), and
// SIGTERM and SIGHUP do not end this process at once but go on to the child, which gets SIGKILL
// when it has not ended a few seconds later, so that the starter waits for it and cleans up before
// it ends as the signal says. SIGINT and SIGQUIT stay as every child has them: ignored by the
// starter, the child's alone.
namespace spawn {

class BoundChild {
 public:
  // The next child started while this lives is bound; from here on SIGTERM and SIGHUP (unless
  // ignored) are held for it, also one that comes before the child has started. SIGALRM is
  // taken meanwhile.
  BoundChild();
  // The signals' own actions back; a signal held meanwhile then ends this process by it.
  ~BoundChild();
  BoundChild(const BoundChild&) = delete;
  BoundChild& operator=(const BoundChild&) = delete;

  // After the child has been waited for: no signal is sent on any more.
  void ChildEnded();
};

namespace detail {
// For StartChildProcess, while every signal is blocked: whether the child it makes is bound, and
// the child's pid once it is made.
bool BindsNextChild();
void BoundChildStarted(long pid);
}  // namespace detail

}  // namespace spawn
