// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/syscalls.h"

namespace sys {
namespace {

// Makes Linux x86_64 system calls directly, with neither the C library nor errno. The wrappers
// turn their arguments into longs and pass them, with a number from this list, to the Call
// overload that takes as many. The kernel's result comes back as it is, a negative errno on
// failure, except where a wrapper turns it into a bool or a pointer. The file queries share a raw
// stat buffer and pick their fields out by offset. No state is kept between calls.
enum Number : long {
  kRead = 0,
  kWrite = 1,
  kOpen = 2,
  kClose = 3,
  kStat = 4,
  kLstat = 6,
  kMmap = 9,
  kMunmap = 11,
  kRtSigaction = 13,
  kRtSigprocmask = 14,
  kGetPid = 39,
  kFork = 57,
  kExecve = 59,
  kWait4 = 61,
  kKill = 62,
  kMkdir = 83,
  kUnlink = 87,
  kReadlink = 89,
  kGetUid = 102,
  kGetPpid = 110,
  kPrctl = 157,
  kExitGroup = 231,
  kPipe2 = 293,
  kGetRandom = 318,
};

// Only the registers a call takes are loaded: the stub's file size counts every instruction.
long Call(long number) {
  long result;
  // The syscall instruction itself overwrites rcx and r11. The memory clobber is needed because
  // the kernel reads and writes through pointers that the compiler sees only as integers.
  __asm__ volatile("syscall" : "=a"(result) : "a"(number) : "rcx", "r11", "memory");
  return result;
}

long Call(long number, long a) {
  long result;
  __asm__ volatile("syscall" : "=a"(result) : "a"(number), "D"(a) : "rcx", "r11", "memory");
  return result;
}

long Call(long number, long a, long b) {
  long result;
  __asm__ volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b) : "rcx", "r11", "memory");
  return result;
}

long Call(long number, long a, long b, long c) {
  long result;
  __asm__ volatile("syscall"
                   : "=a"(result)
                   : "a"(number), "D"(a), "S"(b), "d"(c)
                   : "rcx", "r11", "memory");
  return result;
}

long Call(long number, long a, long b, long c, long d) {
  // The kernel takes the fourth argument in r10, since syscall destroys rcx. No constraint letter
  // names r10, hence the register variable.
  register long r10 __asm__("r10") = d;
  long result;
  __asm__ volatile("syscall"
                   : "=a"(result)
                   : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10)
                   : "rcx", "r11", "memory");
  return result;
}

long Call(long number, long a, long b, long c, long d, long e, long f) {
  register long r10 __asm__("r10") = d;
  register long r8 __asm__("r8") = e;
  register long r9 __asm__("r9") = f;
  long result;
  __asm__ volatile("syscall"
                   : "=a"(result)
                   : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
                   : "rcx", "r11", "memory");
  return result;
}

long Ptr(const void* p) {
  return reinterpret_cast<long>(p);
}

}  // namespace

long Read(int fd, void* buffer, unsigned long count) {
  return Call(kRead, fd, Ptr(buffer), static_cast<long>(count));
}
long Write(int fd, const void* buffer, unsigned long count) {
  return Call(kWrite, fd, Ptr(buffer), static_cast<long>(count));
}
long Open(const char* path, int flags, int mode) {
  return Call(kOpen, Ptr(path), flags, mode);
}
long Close(int fd) {
  return Call(kClose, fd);
}
long Unlink(const char* path) {
  return Call(kUnlink, Ptr(path));
}
// The kernel adds no NUL. A result equal to capacity may be a path that was cut, so callers must
// treat it as too long.
long ReadLink(const char* path, char* buffer, unsigned long capacity) {
  return Call(kReadlink, Ptr(path), Ptr(buffer), static_cast<long>(capacity));
}

namespace {

// The kernel's struct stat is 144 bytes on x86_64: st_dev and st_ino first, 8 bytes each, then
// st_mode a 32-bit field at offset 24 and st_uid one at 28.
constexpr unsigned kStatSize = 144, kModeOffset = 24, kOwnerOffset = 28;

long Stat(const char* path, uint8_t (&stat)[kStatSize]) {
  return Call(kStat, Ptr(path), Ptr(stat));
}

// Puts a little-endian field together byte by byte: ED 41 00 00 gives 0x41ED, which is 040755, a
// directory with mode 755. The cast keeps the top byte from being shifted into the sign bit of an
// int.
unsigned Field32(const uint8_t (&stat)[kStatSize], unsigned offset) {
  return stat[offset] | stat[offset + 1] << 8 | stat[offset + 2] << 16 |
         static_cast<unsigned>(stat[offset + 3]) << 24;
}

}  // namespace

// The buffer is cleared first: the kernel fills it, but a checking build cannot see that.
long FileMode(const char* path) {
  uint8_t stat[kStatSize] = {};
  long result = Stat(path, stat);
  if (result != 0) return result;
  // The mode is an unsigned 32-bit value widened to long, so it can't be mistaken for a negative
  // errno.
  return Field32(stat, kModeOffset);
}

// Copies the leading device and inode bytes. When stat fails they come from the cleared buffer, so
// the result must be checked before the identity is used.
long FileIdentity(const char* path, uint8_t (&identity)[kFileIdentitySize]) {
  uint8_t stat[kStatSize] = {};
  long result = Stat(path, stat);
  for (unsigned i = 0; i < kFileIdentitySize; ++i) identity[i] = stat[i];
  return result;
}

long PrivateDirectoryOwner(const char* path) {
  uint8_t stat[kStatSize] = {};
  // With lstat a symbolic link is judged as itself and refused, even when it leads to a directory
  // that would pass. Mode 040755 passes the mask as 040700; 040775 leaves 040720 and is refused.
  long result = Call(kLstat, Ptr(path), Ptr(stat));
  if (result != 0) return result;
  // The type must be S_IFDIR (040000); the owner needs all three bits, the group and others no
  // write bit.
  if ((Field32(stat, kModeOffset) & 0170722) != 0040700) return kAccessDenied;
  return Field32(stat, kOwnerOffset);
}

long MakeDirectory(const char* path, int mode) {
  return Call(kMkdir, Ptr(path), mode);
}

bool IsRegularFile(const char* path) {
  constexpr long kFileType = 0170000, kRegularFile = 0100000;  // S_IFMT and S_IFREG
  long mode = FileMode(path);
  // The sign is tested first because a negative errno has its high bits set and is no mode. A
  // regular file with mode 0100644 masks to 0100000.
  return mode >= 0 && (mode & kFileType) == kRegularFile;
}

long Pipe(int fds[2], int flags) {
  // The flags take effect as the pipe is made, so close-on-exec leaves no moment in which another
  // exec could inherit the ends.
  return Call(kPipe2, Ptr(fds), flags);
}
long Fork() {
  return Call(kFork);
}
long Execve(const char* path, char* const* argv, char* const* envp) {
  return Call(kExecve, Ptr(path), Ptr(argv), Ptr(envp));
}

// A caught signal can interrupt the wait, which then starts again. Other errors, such as having no
// such child, are returned and leave status as the caller set it.
long WaitFor(long pid, int* status) {
  long result;
  do result = Call(kWait4, pid, Ptr(status), 0, 0);
  while (result == kInterrupted);
  return result;
}

long GetPid() {
  return Call(kGetPid);
}
long GetParentPid() {
  return Call(kGetPpid);
}
long GetUserId() {
  return Call(kGetUid);
}
long SetParentDeathSignal(int signal) {
  constexpr long kSetDeathSignal = 1;
  // The request outlasts an ordinary exec, so a child can make it before it becomes the program.
  return Call(kPrctl, kSetDeathSignal, signal);
}
long SendSignal(long pid, int signal) {
  return Call(kKill, pid, signal);
}
long GetRandom(void* buffer, unsigned long count) {
  return Call(kGetRandom, Ptr(buffer), static_cast<long>(count), 0);
}

long SetSignalAction(int signal, const KernelSigaction* action, KernelSigaction* old) {
  // The last argument is the size of the kernel's signal set, 64 bits; the kernel refuses any
  // other size. A null action only reads the current one, and a null old skips the saving.
  return Call(kRtSigaction, signal, Ptr(action), Ptr(old), sizeof(uint64_t));
}
long SetSignalMask(const uint64_t* mask, uint64_t* old) {
  // Replaces the whole mask instead of adding to it, so passing back a saved mask restores it
  // exactly. SIGKILL and SIGSTOP stay unblocked whatever the mask says.
  constexpr long kSetMask = 2;
  return Call(kRtSigprocmask, kSetMask, Ptr(mask), Ptr(old), sizeof(uint64_t));
}

void* MapMemory(unsigned long bytes) {
  constexpr long kReadWriteProt = 3, kPrivateAnonymous = 0x22;
  long address = Call(kMmap, 0, static_cast<long>(bytes), kReadWriteProt, kPrivateAnonymous, -1, 0);
  // The kernel reports errors as -4095 to -1, so -12 (out of memory) becomes nullptr and any other
  // value is an address.
  return address < 0 && address > -4096 ? nullptr : reinterpret_cast<void*>(address);
}
long UnmapMemory(void* address, unsigned long bytes) {
  return Call(kMunmap, Ptr(address), static_cast<long>(bytes));
}

// exit_group ends every thread of the calling process, but not a parent that merely shares its
// memory, as in the hosted child. The loop assures the compiler that control never comes back.
void ExitProcess(int code) {
  for (;;) Call(kExitGroup, code);
}

}  // namespace sys
