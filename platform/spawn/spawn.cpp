// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/spawn.h"

#include "platform/spawn/channel.h"
#include "platform/spawn/chars.h"
#include "platform/spawn/child_environment.h"
#include "platform/spawn/child_start.h"
#include "platform/spawn/command_tail.h"
#include "platform/spawn/messages.h"
#include "platform/spawn/syscalls.h"

namespace spawn {
namespace {

// SIGINT and SIGQUIT, handled alike everywhere.
constexpr int kHeldSignals[] = {sys::kSigInt, sys::kSigQuit};
// HeldSignals and the loops that save and restore it count on exactly two signals.
static_assert(sizeof kHeldSignals / sizeof kHeldSignals[0] == 2);

// The saved actions stand in the order of kHeldSignals: SIGINT first, then SIGQUIT.
struct HeldSignals {
  sys::KernelSigaction actions[2];
};

void SetBoth(uintptr_t handler) {
  sys::KernelSigaction action;
  action.handler = handler;
  for (int signal : kHeldSignals) sys::SetSignalAction(signal, &action, nullptr);
}

// Ctrl-C in the child must reach the child alone, as system() arranges it.
HeldSignals IgnoreSignals() {
  HeldSignals held;
  sys::KernelSigaction ignore;
  ignore.handler = sys::kIgnoreHandler;
  // One call both installs the ignore and saves the old action, so there is no gap between reading
  // and replacing it.
  for (unsigned i = 0; i < 2; ++i) sys::SetSignalAction(kHeldSignals[i], &ignore, &held.actions[i]);
  return held;
}

void RestoreSignals(const HeldSignals& held) {
  for (unsigned i = 0; i < 2; ++i) sys::SetSignalAction(kHeldSignals[i], &held.actions[i], nullptr);
}

// Splits a wait status: the signal is in the low seven bits, the exit status in the next eight.
// 0x0300 gives exit code 3; an end by signal 11 gives 128 + 11 = 139, thus 0x018B. The mask 0x7F
// leaves out bit 7, which only marks a core dump.
RunResult EndedWith(int status) {
  auto signal = static_cast<uint8_t>(status & 0x7F);
  if (signal == 0) return RunResult{0, static_cast<uint16_t>((status >> 8) & 0xFF), 0};
  return RunResult{0, static_cast<uint16_t>(0x100 | ((128 + signal) & 0xFF)), signal};
}

RunResult CannotStart(const char* path, long error) {
  return RunResult{ReportCannotStart(path, error), 0, 0};
}

// The child's exec error through the close-on-exec pipe; 0 when the exec went through.
long ExecError(int readEnd) {
  int32_t code = 0;
  long got;
  do got = sys::Read(readEnd, &code, sizeof code);
  while (got == sys::kInterrupted);
  // A successful exec closes the child's write end, so the read meets the end of the pipe and
  // gives 0 bytes. Only a full four-byte code counts as an error.
  return got == static_cast<long>(sizeof code) ? code : 0;
}

RunResult StartAndWait(ChildStart& start) {
  int pipe[2];
  long piped = sys::Pipe(pipe, sys::kCloseOnExec);
  if (piped < 0) return CannotStart(start.path, piped);
  start.errorPipe = pipe[1];
  // Ignored before the child exists, so that no Ctrl-C can end this process between the start and
  // the wait.
  HeldSignals held = IgnoreSignals();
  long pid = StartChildProcess(start);
  // Our copy of the write end must go before ExecError reads, or the pipe would never come to its
  // end and the read would block for ever.
  sys::Close(pipe[1]);
  long error = pid < 0 ? pid : ExecError(pipe[0]);
  sys::Close(pipe[0]);
  int status = 0;
  // A child whose exec failed is waited for as well, or it would stay behind as a zombie.
  if (pid > 0) sys::WaitFor(pid, &status);
  RestoreSignals(held);
  // The exec error goes before the status: the child then ended with kCannotStartStatus, which
  // would otherwise pass for the program's own exit code.
  if (error != 0) return CannotStart(start.path, error);
  return EndedWith(status);
}

}  // namespace

// Runs in the child, because both tags need its own pid. It fills the entry buffers that
// RunAndWait set aside, then execs.
void BecomeChild(const ChildStart& start) {
  // The child inherits the parent's ignored SIGINT and SIGQUIT, and an ignored signal stays
  // ignored across an exec.
  SetBoth(sys::kDefaultHandler);
  long pid = sys::GetPid();
  chars::Builder tail(start.entries.tail, sizeof start.entries.tail);
  StartTaggedEntry(tail, kTailVariable, pid, start.image.hex);
  for (unsigned i = 0; i < start.rawTail.size(); ++i) tail.AddHexByte(start.rawTail[i]);
  chars::Builder channel(start.entries.channel, sizeof start.entries.channel);
  StartTaggedEntry(channel, kChannelVariable, pid, start.image.hex);
  channel.Add(start.channelPath);
  // Execve returns only when it failed, so what follows just reports its negative errno to the
  // parent and ends the child.
  auto code = static_cast<int32_t>(sys::Execve(start.path, start.argv, start.envp));
  sys::Write(start.errorPipe, &code, sizeof code);
  sys::ExitProcess(kCannotStartStatus);
}

RunResult RunAndWait(const char* path, char* const* argv, char* const* envp, const Text& rawTail,
                     KeyboardBuffer& keys) {
  // An empty path fails in the exec as a missing file does, and the message names no program.
  if (path == nullptr) path = "";
  Channel channel;
  OpenChannel(envp, channel);
  ChildEntries entries;
  // The buffers are still unfilled here; BecomeChild writes them once the pid is known. Without an
  // open channel the list ends after the tail.
  const char* extra[] = {entries.tail, channel.fd >= 0 ? entries.channel : nullptr, nullptr};
  ChildEnvironment environment = BuildChildEnvironment(envp, extra);
  ImageTag image;
  MakeImageTag(path, image);
  ChildStart start{path, argv, environment.entries, rawTail, channel.path, image, entries, -1};
  RunResult result =
      environment.entries == nullptr ? CannotStart(path, sys::kNoMemory) : StartAndWait(start);
  // A game's death must never pass in silence, whichever program of ours started it.
  if (result.signal != 0) ReportEndedBySignal(path, result.signal);
  // Nothing above returns early, so the environment and the channel are released after a failed
  // start too.
  FreeChildEnvironment(environment);
  CloseChannel(channel, keys);
  return result;
}

// Each character keeps its index in words, with separators turned into NULs that end the word
// before them. The tail " /c  dir" gives the program, "/c" and "dir". At most 128 words, the
// program and the closing nullptr just fill the 130 slots of argv.
void MakeArgVector(const char* program, const Text& tail, ArgVector& vector) {
  unsigned count = 0;
  vector.argv[count++] = const_cast<char*>(program);
  bool separated = true;  // a word starts after a separator or at the start
  for (unsigned i = 0; i < tail.size(); ++i) {
    bool separator = IsWordSeparator(tail[i]);
    vector.words[i] = separator ? '\0' : static_cast<char>(tail[i]);
    if (!separator && separated) vector.argv[count++] = &vector.words[i];
    separated = separator;
  }
  // Ends a last word that has no separator behind it.
  vector.words[tail.size()] = '\0';
  vector.argv[count] = nullptr;
}

}  // namespace spawn
