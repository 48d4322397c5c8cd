// SPDX-License-Identifier: GPL-2.0-or-later
// Hosted programs make their children sharing their memory until the exec
// (CLONE_VM | CLONE_VFORK), as posix_spawn does: copying the page tables of a large process for a
// child that only execs was the biggest part of command.com's own time, and posix_spawn cannot
// set the child's tags, which need the child's own id. The child runs on a small stack of its own
// in our frame (we are suspended until it has execed or ended), writes only what was prepared
// for it, allocates nothing and calls only raw system calls.
#include <sanitizer/asan_interface.h>

#include "platform/spawn/child_start.h"
#include "platform/spawn/hosted/bound_child.h"
#include "platform/spawn/spawn.h"
#include "platform/spawn/syscalls.h"

// clone with the child on stackTop, where it calls run(argument), which must never return. In
// the caller: the child's pid or a negative errno, once the child has execed or ended.
extern "C" long VantorCloneOnStack(unsigned long flags, void* stackTop, void (*run)(void*),
                                   void* argument);

// The child finds run and its argument on its new stack, since it returns from the system call
// with nothing of our frame but the registers.
__asm__(
    ".text\n"
    ".globl VantorCloneOnStack\n"
    ".type VantorCloneOnStack, @function\n"
    "VantorCloneOnStack:\n"
    "  and $-16, %rsi\n"
    "  sub $16, %rsi\n"
    "  mov %rdx, (%rsi)\n"
    "  mov %rcx, 8(%rsi)\n"
    "  xor %edx, %edx\n"
    "  xor %r10d, %r10d\n"
    "  xor %r8d, %r8d\n"
    "  mov $56, %eax\n"
    "  syscall\n"
    "  test %rax, %rax\n"
    "  jnz 1f\n"
    "  xor %ebp, %ebp\n"
    "  pop %rax\n"
    "  pop %rdi\n"
    "  call *%rax\n"
    "  ud2\n"
    "1:\n"
    "  ret\n"
    ".size VantorCloneOnStack, .-VantorCloneOnStack\n");

namespace spawn {
namespace {

constexpr unsigned long kCloneVm = 0x100, kCloneVfork = 0x4000;
constexpr unsigned kChildStackSize = 32 * 1024;
constexpr int kLastSignal = 64;

struct CloneStart {
  const ChildStart& start;
  uint64_t mask;  // what was blocked before we blocked everything
  long parent;
  bool bound;  // to die with the parent
};

// A handler of ours would run in the child on our own memory: each caught signal goes back to
// its default, as the exec would do anyway, while every signal is still blocked.
void DropHandlers() {
  for (int signal = 1; signal <= kLastSignal; ++signal) {
    sys::KernelSigaction action;
    if (sys::SetSignalAction(signal, nullptr, &action) != 0) continue;
    if (action.handler == sys::kDefaultHandler || action.handler == sys::kIgnoreHandler) continue;
    sys::KernelSigaction fallback;
    sys::SetSignalAction(signal, &fallback, nullptr);
  }
}

[[noreturn]] void RunChild(void* argument) {
  const auto& clone = *static_cast<const CloneStart*>(argument);
  // A parent that died before the request took effect has left us to another parent already.
  if (clone.bound &&
      (sys::SetParentDeathSignal(sys::kSigKill) != 0 || sys::GetParentPid() != clone.parent))
    sys::ExitProcess(kCannotStartStatus);
  DropHandlers();
  sys::SetSignalMask(&clone.mask, nullptr);
  BecomeChild(clone.start);
}

}  // namespace

long StartChildProcess(const ChildStart& start) {
  alignas(16) unsigned char stack[kChildStackSize];
  CloneStart clone{start, 0, sys::GetPid(), spawn::detail::BindsNextChild()};
  const uint64_t all = ~uint64_t{0};
  sys::SetSignalMask(&all, &clone.mask);
  long pid = VantorCloneOnStack(kCloneVm | kCloneVfork | sys::kSigChild, stack + sizeof stack,
                                &RunChild, &clone);
  if (pid > 0 && clone.bound) spawn::detail::BoundChildStarted(pid);
  sys::SetSignalMask(&clone.mask, nullptr);
  // The child's frames end in its exec, never returning: in a checking build the marks they left
  // on this stack would be taken for ours.
  ASAN_UNPOISON_MEMORY_REGION(stack, sizeof stack);
  return pid;
}

}  // namespace spawn
