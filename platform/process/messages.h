#pragma once
// The process core's own one-line messages on stderr. Names and typed lines are shown with every
// byte outside printable ASCII as `?`, so nothing of them can act on a terminal.
#include "platform/text.h"

namespace spawn {

// "Cannot start "<name>": <reason>." for a negative errno.
void ReportCannotStart(const char* name, long error);
// "<notice>: <line>".
void ReportLine(const char* notice, const Text& line);

}  // namespace spawn
