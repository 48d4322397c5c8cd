#pragma once
// The interpreter's own output on standard output, on the normal screen.
#include <string_view>

#include "platform/base/text.h"

namespace platform::output {

void Say(std::string_view text);
// A text that came from a file, a name or a key: every byte outside printable ASCII shows as
// `?`, so that nothing of it can act on a terminal.
void SayShown(const Text& text);

}  // namespace platform::output
