// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Raw x86_64 Linux system calls, free of the C library so that the stub can be built without
// one. Every call returns what the kernel returns: a negative errno on failure.
#include <cstdint>

namespace sys {

constexpr int kStdErr = 2;

constexpr int kReadOnly = 0;
constexpr int kWriteOnly = 1;
constexpr int kReadWrite = 2;
constexpr int kCreate = 0100;
constexpr int kExclusive = 0200;
constexpr int kAppend = 02000;
constexpr int kNoFollow = 0400000;
constexpr int kCloseOnExec = 02000000;

// The errno values the core tells apart, negated as the kernel returns them.
constexpr long kNotPermitted = -1;
constexpr long kNoSuchFile = -2;
constexpr long kInterrupted = -4;
constexpr long kTooLarge = -7;
constexpr long kNotExecutable = -8;
constexpr long kTryAgain = -11;
constexpr long kNoMemory = -12;
constexpr long kAccessDenied = -13;
constexpr long kExists = -17;
constexpr long kNotDirectory = -20;
constexpr long kIsDirectory = -21;
constexpr long kTextBusy = -26;

constexpr int kSigInt = 2;
constexpr int kSigQuit = 3;
constexpr int kSigKill = 9;
constexpr int kSigChild = 17;

// The kernel's own struct sigaction for rt_sigaction; handler 0 is SIG_DFL, 1 SIG_IGN.
struct KernelSigaction {
  uintptr_t handler = 0;
  unsigned long flags = 0;
  uintptr_t restorer = 0;
  uint64_t mask = 0;
};
constexpr uintptr_t kDefaultHandler = 0;
constexpr uintptr_t kIgnoreHandler = 1;

long Read(int fd, void* buffer, unsigned long count);
long Write(int fd, const void* buffer, unsigned long count);
long Open(const char* path, int flags, int mode = 0);
long Close(int fd);
long Unlink(const char* path);
long ReadLink(const char* path, char* buffer, unsigned long capacity);
// The mode bits of the file at path (after following links), or a negative errno.
long FileMode(const char* path);
// The device and inode numbers of the file at path (after following links), as the kernel's stat
// gives them: 16 bytes that name one file of this host. 0, or a negative errno with identity
// cleared.
constexpr unsigned kFileIdentitySize = 16;
long FileIdentity(const char* path, uint8_t (&identity)[kFileIdentitySize]);
// For path itself, a link not followed: its owner's user id when it is a directory whose owner
// may read, write and search it and that neither its group nor others may write in; otherwise
// kAccessDenied (any other kind of entry, a link included, or other permissions) or the negative
// errno of the lstat.
long PrivateDirectoryOwner(const char* path);
long MakeDirectory(const char* path, int mode);
// True when path names a regular file (after following links).
bool IsRegularFile(const char* path);
long Pipe(int fds[2], int flags);
long Fork();
long Execve(const char* path, char* const* argv, char* const* envp);
// Waits for pid, retrying when a signal interrupts the wait.
long WaitFor(long pid, int* status);
long GetPid();
long GetParentPid();
long GetUserId();
// The signal this process gets when the thread that started it ends (prctl PR_SET_PDEATHSIG).
long SetParentDeathSignal(int signal);
long SendSignal(long pid, int signal);
long GetRandom(void* buffer, unsigned long count);
long SetSignalAction(int signal, const KernelSigaction* action, KernelSigaction* old);
// Replaces the set of blocked signals (bit n - 1 for signal n); old, when given, receives the
// previous set.
long SetSignalMask(const uint64_t* mask, uint64_t* old);
// Anonymous private read-write memory, or nullptr.
void* MapMemory(unsigned long bytes);
long UnmapMemory(void* address, unsigned long bytes);
[[noreturn]] void ExitProcess(int code);

}  // namespace sys
