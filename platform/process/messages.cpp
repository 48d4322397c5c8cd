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

// The reasons one after another, each ended by its NUL, and a table of bytes: the stub's small
// file has no room for a pointer per row.
constexpr char kReasonTexts[] =
    "file not found\0a part of the path is not a directory\0access denied\0it is a directory\0"
    "the file is busy being written\0not enough memory\0no process could be made\0"
    "arguments or environment too large\0not an executable\0system error";
static_assert(sizeof kReasonTexts <= 256, "a reason's start must fit in its byte");

// Where the index-th reason starts, worked out when the table is built.
constexpr uint8_t TextAt(unsigned index) {
  unsigned at = 0;
  for (; index > 0; --index) at += chars::Length(kReasonTexts + at) + 1;
  return static_cast<uint8_t>(at);
}

struct Reason {
  int8_t error;
  uint8_t dosError;
  uint8_t text;  // where in kReasonTexts
};
constexpr Reason kReasons[] = {
    {sys::kNoSuchFile, 2, TextAt(0)},
    {sys::kNotDirectory, 3, TextAt(1)},
    {sys::kAccessDenied, 5, TextAt(2)},
    {sys::kNotPermitted, 5, TextAt(2)},
    {sys::kIsDirectory, 5, TextAt(3)},
    {sys::kTextBusy, 5, TextAt(4)},
    {sys::kNoMemory, 8, TextAt(5)},
    {sys::kTryAgain, 8, TextAt(6)},
    {sys::kTooLarge, 10, TextAt(7)},
    {sys::kNotExecutable, 11, TextAt(8)},
    {0, 2, TextAt(9)},  // any other error: the last row, which the search always reaches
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

// The name in quotes, up to its 400th character, "..." marking a cut.
void AddQuotedName(chars::Builder& line, const char* name) {
  line.Add('"');
  unsigned shown = 0;
  for (; name[shown] != '\0' && shown < kShownNameLength; ++shown)
    line.Add(Shown(static_cast<uint8_t>(name[shown])));
  line.Add(name[shown] != '\0' ? "...\"" : "\"");
}

}  // namespace

uint16_t ReportCannotStart(const char* name, long error) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add("Cannot start ");
  AddQuotedName(line, name);
  line.Add(": ");
  const Reason& reason = ReasonOf(error);
  line.Add(*name == '\0' ? "no program named" : kReasonTexts + reason.text);
  Emit(line.Add(".\n"));
  return reason.dosError;
}

void ReportEndedBySignal(const char* name, unsigned signal) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  AddQuotedName(line, name);
  Emit(line.Add(" ended by signal ").AddDecimal(signal).Add('\n'));
}

void ReportKeys(const char* notice, const uint8_t* pairs, unsigned count) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add(notice);
  for (unsigned i = 0; i < count; ++i) line.Add(Shown(pairs[2 * i]));
  Emit(line.Add('\n'));
}

}  // namespace spawn
