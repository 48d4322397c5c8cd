// SPDX-License-Identifier: GPL-2.0-or-later
// VANTOR2, the launcher stub: runs the command interpreter with "/C Doom_O -file ", the names of
// its stored WAD list and its own arguments. Built freestanding (no C library, its own _start),
// so that it keeps next to nothing in memory while the game runs.
#include <cstdint>

#include "platform/spawn/command_tail.h"
#include "platform/spawn/end_of_program.h"
#include "platform/spawn/environment.h"
#include "platform/spawn/interpreter_search.h"
#include "platform/spawn/keyboard_buffer.h"
#include "platform/spawn/messages.h"
#include "platform/spawn/spawn.h"
#include "platform/spawn/spawn_kit.h"
#include "platform/spawn/syscalls.h"
#include "stub/launcher_mark.h"
#include "stub/stored_field.h"
#include "stub/stub_command.h"

// The linker script puts this right behind the ELF headers, at file offset 144: the front-end
// rewrites it on disk, so the code reads it through the image's base, never as a constant.
[[gnu::section(".stored_field"), gnu::used]] constexpr StoredField kDeliveredField =
    DeliveredField();
extern "C" const uint8_t __ehdr_start[], __constant_image_end[];

namespace {

constexpr uint16_t kEnterKeystroke = 0x000D;
constexpr int kUnderItselfStatus = 1;
constexpr uint16_t kKitCannotStart = 0xFFFF;

}  // namespace

// Called by _start with what the kernel left on the stack.
extern "C" [[noreturn, gnu::used]] void StubEntry(int argc, char** argv, char** envp) {
  LauncherMark mark =
      MarkOfImage(__ehdr_start, static_cast<unsigned>(__constant_image_end - __ehdr_start));
  if (HoldsMark(spawn::FindEnv(envp, kLauncherVariable), mark)) {
    spawn::ReportRunningUnderItself(argc > 0 ? argv[0] : "");
    sys::ExitProcess(kUnderItselfStatus);
  }
  char comspec[spawn::kPathCapacity];
  if (spawn::FindComspec(envp, comspec) == 0) {
    spawn::ReportNoInterpreter();
    sys::ExitProcess(spawn::kCannotStartStatus);
  }
  KeyboardBuffer keys;  // the stub's own BIOS keyboard buffer
  Text commandTail =
      StubCommandTail(__ehdr_start + kStoredFieldOffset, spawn::ProgramTail(envp, argc, argv));
  spawn::InitSpawnKit(".", 255, 20, 0);
  keys.Store(kEnterKeystroke);  // lost without notice when the buffer is full, as on DOS
  char markEntry[kMarkEntryCapacity];
  // The interpreter's status is the game's, or 128 + n with its line written when a signal ended
  // either of them.
  uint16_t status =
      spawn::SpawnProgram(comspec, commandTail, MarkedEnvironment(envp, mark, markEntry), keys);
  spawn::HandOffAtEnd(envp, keys);
  sys::ExitProcess(status == kKitCannotStart ? spawn::kCannotStartStatus : status & 0xFF);
}

// The kernel leaves argc, then argv and envp each ended by a null pointer, on the stack; the
// call needs it 16-byte aligned. StubEntry never returns, so nothing follows the call: the
// linker script fits these 24 bytes into the space between the headers and the stored list.
__asm__(
    ".section .start_code, \"ax\", @progbits\n"
    ".globl _start\n"
    "_start:\n"
    "  xor %ebp, %ebp\n"
    "  mov (%rsp), %edi\n"
    "  lea 8(%rsp), %rsi\n"
    "  lea 16(%rsp,%rdi,8), %rdx\n"
    "  and $-16, %rsp\n"
    "  call StubEntry\n"
    ".text\n");
