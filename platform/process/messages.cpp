#include "platform/process/messages.h"

#include "platform/process/chars.h"
#include "platform/process/syscalls.h"

namespace spawn {
namespace {

constexpr unsigned kLineCapacity = 640;
constexpr unsigned kShownNameLength = 400;

char Shown(uint8_t ch) {
  return ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?';
}

// Narrow fields: the table lies in the stub's small file.
struct Reason {
  int8_t error;
  uint8_t dosError;
  const char* text;
};
constexpr Reason kReasons[] = {
    {sys::kNoSuchFile, 2, "file not found"},
    {sys::kNotDirectory, 3, "a part of the path is not a directory"},
    {sys::kAccessDenied, 5, "access denied"},
    {sys::kNotPermitted, 5, "access denied"},
    {sys::kIsDirectory, 5, "it is a directory"},
    {sys::kTextBusy, 5, "the file is busy being written"},
    {sys::kNoMemory, 8, "not enough memory"},
    {sys::kTryAgain, 8, "no process could be made"},
    {sys::kTooLarge, 10, "arguments or environment too large"},
    {sys::kNotExecutable, 11, "not an executable"},
    {0, 2, "system error"},  // any other error: the last row, which the search always reaches
};
constexpr unsigned kReasonCount = sizeof kReasons / sizeof kReasons[0];
static_assert(kReasonCount == 11);

const Reason& ReasonOf(long error) {
  unsigned i = 0;
  while (i + 1 < kReasonCount && kReasons[i].error != error) ++i;
  return kReasons[i];
}

void Emit(const chars::Builder& line) {
  sys::Write(sys::kStdErr, line.c_str(), line.size());
}

}  // namespace

uint16_t ReportCannotStart(const char* name, long error) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add("Cannot start \"");
  for (unsigned i = 0; name[i] != '\0' && i < kShownNameLength; ++i)
    line.Add(Shown(static_cast<uint8_t>(name[i])));
  line.Add(chars::Length(name) > kShownNameLength ? "...\": " : "\": ");
  const Reason& reason = ReasonOf(error);
  line.Add(*name == '\0' ? "no program named" : reason.text);
  Emit(line.Add(".\n"));
  return reason.dosError;
}

void ReportLine(const char* notice, const Text& text) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add(notice).Add(": ");
  for (unsigned i = 0; i < text.size(); ++i) line.Add(Shown(text[i]));
  Emit(line.Add('\n'));
}

}  // namespace spawn
