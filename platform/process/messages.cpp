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

struct Reason {
  long error;
  const char* text;
};
constexpr Reason kReasons[] = {
    {-2, "file not found"},        {-20, "a part of the path is not a directory"},
    {-13, "access denied"},        {-1, "access denied"},
    {-8, "not an executable"},     {-7, "arguments or environment too large"},
    {-12, "not enough memory"},    {-11, "no process could be made"},
    {-21, "it is a directory"},    {-40, "too many symbolic links"},
    {-36, "the name is too long"}, {-26, "the file is busy being written"},
};
static_assert(sizeof kReasons / sizeof kReasons[0] == 12);

const char* ReasonText(long error) {
  for (const Reason& reason : kReasons)
    if (reason.error == error) return reason.text;
  return "system error";
}

void Emit(const chars::Builder& line) {
  sys::Write(sys::kStdErr, line.c_str(), line.size());
}

}  // namespace

void ReportCannotStart(const char* name, long error) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add("Cannot start \"");
  for (unsigned i = 0; name[i] != '\0' && i < kShownNameLength; ++i)
    line.Add(Shown(static_cast<uint8_t>(name[i])));
  line.Add(chars::Length(name) > kShownNameLength ? "...\": " : "\": ");
  if (*name == '\0')
    line.Add("no program named");
  else
    line.Add(ReasonText(error));
  Emit(line.Add(".\n"));
}

void ReportLine(const char* notice, const Text& text) {
  char buffer[kLineCapacity];
  chars::Builder line(buffer, sizeof buffer);
  line.Add(notice).Add(": ");
  for (unsigned i = 0; i < text.size(); ++i) line.Add(Shown(text[i]));
  Emit(line.Add('\n'));
}

}  // namespace spawn
