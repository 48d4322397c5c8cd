// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/messages.h"

#include "platform/base/dos_error.h"
#include "platform/spawn/chars.h"
#include "platform/spawn/interpreter_search.h"
#include "platform/spawn/syscalls.h"

namespace spawn {
namespace {

// Builds the process core's one-line notices and sends each to stderr. Every report function lays
// a chars::Builder over a buffer in its own frame, adds fixed wording and cleaned text, and hands
// the finished line to Emit for one write. A failed start is looked up by its negative errno in
// one table, so the wording shown and the DOS code returned come from the same row. Nothing is
// allocated and no state is kept between calls.
constexpr unsigned kLineCapacity = 640;
// A cut name takes 400 characters, two quotes and three dots, 405 in all, which leaves 235 of the
// line's 640 bytes for the fixed wording around it.
constexpr unsigned kShownNameLength = 400;

// The parameter is unsigned so that bytes from 128 up fail the upper bound instead of turning
// negative. DEL (127) is replaced too, and a two-byte UTF-8 letter shows as two question marks.
char Shown(uint8_t ch) {
  return ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?';
}

struct Reason {
  long error;  // a negative errno
  uint16_t dosError;
  const char* text;
};
constexpr Reason kReasons[] = {
    {sys::kNoSuchFile, dos::kFileNotFound, "file not found"},
    {sys::kNotDirectory, dos::kPathNotFound, "a part of the path is not a directory"},
    {sys::kAccessDenied, dos::kAccessDenied, "access denied"},
    {sys::kNotPermitted, dos::kAccessDenied, "access denied"},
    {sys::kIsDirectory, dos::kAccessDenied, "it is a directory"},
    {sys::kTextBusy, dos::kAccessDenied, "the file is busy being written"},
    {sys::kNoMemory, dos::kNotEnoughMemory, "not enough memory"},
    {sys::kTryAgain, dos::kNotEnoughMemory, "no process could be made"},
    {sys::kTooLarge, dos::kBadEnvironment, "arguments or environment too large"},
    {sys::kNotExecutable, dos::kBadFormat, "not an executable"},
    {0, dos::kFileNotFound, "system error"},  // any other error: the last row, always reached
};
constexpr unsigned kReasonCount = sizeof kReasons / sizeof kReasons[0];
// A new row must go above the catch-all row, and this count must rise with it.
static_assert(kReasonCount == 11);

// The search stops on the last row without comparing it, so an errno the table does not list gets
// "system error" and kFileNotFound.
const Reason& ReasonOf(long error) {
  unsigned i = 0;
  while (i + 1 < kReasonCount && kReasons[i].error != error) ++i;
  return kReasons[i];
}

void Emit(const chars::Builder& line) {
  sys::Write(sys::kStdErr, line.c_str(), line.size());
}

// The name in quotes, up to its 400th character, "..." marking a cut.
void AddQuotedName(chars::Builder& line, const char* name) {
  line.Add('"');
  unsigned shown = 0;
  for (; name[shown] != '\0' && shown < kShownNameLength; ++shown)
    line.Add(Shown(static_cast<uint8_t>(name[shown])));
  // A name of exactly 400 characters has its NUL here and gets no dots; one of 401 does.
  line.Add(name[shown] != '\0' ? "...\"" : "\"");
}

// The names of signals 1 to 31, each ended by a NUL, in their numbers' order.
constexpr char kSignalNames[] =
    "HUP\0INT\0QUIT\0ILL\0TRAP\0ABRT\0BUS\0FPE\0KILL\0USR1\0SEGV\0USR2\0PIPE\0ALRM\0TERM\0"
    "STKFLT\0CHLD\0CONT\0STOP\0TSTP\0TTIN\0TTOU\0URG\0XCPU\0XFSZ\0VTALRM\0PROF\0WINCH\0IO\0"
    "PWR\0SYS";
constexpr unsigned kNamedSignals = 31;
// As the C library numbers the real-time signals: its first two are its own.
constexpr unsigned kFirstRealTime = 34, kLastRealTime = 64;

// Signal 11 steps over ten names to give SIGSEGV, 34 gives SIGRTMIN and 36 SIGRTMIN+2. Numbers
// without a name here, such as 32, are printed as SIG32.
void AddSignalName(chars::Builder& line, unsigned signal) {
  line.Add("SIG");
  if (signal >= 1 && signal <= kNamedSignals) {
    const char* name = kSignalNames;
    for (unsigned i = 1; i < signal; ++i) name += chars::Length(name) + 1;
    line.Add(name);
  } else if (signal >= kFirstRealTime && signal <= kLastRealTime) {
    line.Add("RTMIN");
    if (signal > kFirstRealTime) line.Add('+').AddDecimal(signal - kFirstRealTime);
  } else {
    line.AddDecimal(signal);
  }
}

}  // namespace

uint16_t ReportCannotStart(const char* name, long error) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add("Cannot start ");
  AddQuotedName(line, name);
  line.Add(": ");
  const Reason& reason = ReasonOf(error);
  // An empty name changes only the wording; the DOS code returned still follows from the errno.
  line.Add(*name == '\0' ? "no program named" : reason.text);
  Emit(line.Add(".\n"));
  return reason.dosError;
}

void ReportNoInterpreter() {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add(
      "Cannot start command.com: none named by COMSPEC, beside this program, along PATH or at ");
  AddQuotedName(line, kInstalledInterpreter);
  Emit(line.Add(".\n"));
}

void ReportRunningUnderItself(const char* name) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add("Not started: ");
  AddQuotedName(line, name);
  Emit(line.Add(" runs under itself; DOOM_O must be the game, not the launcher.\n"));
}

void ReportEndedBySignal(const char* name, unsigned signal) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  AddQuotedName(line, name);
  line.Add(" ended by signal ").AddDecimal(signal).Add(" (");
  AddSignalName(line, signal);
  Emit(line.Add(")\n"));
}

void ReportKeys(const char* notice, const uint8_t* pairs, unsigned count) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add(notice);
  // Only the even bytes are character codes. A key without a character, whose code is 0, shows as
  // a question mark.
  for (unsigned i = 0; i < count; ++i) line.Add(Shown(pairs[2 * i]));
  Emit(line.Add('\n'));
}

}  // namespace spawn
