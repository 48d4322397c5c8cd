#include "platform/output/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform::output {

void Say(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

void SayShown(const Text& text) {
  std::string shown;
  for (unsigned i = 0; i < text.size(); ++i)
    shown += (text[i] >= 32 && text[i] < 127) ? static_cast<char>(text[i]) : '?';
  Say(shown);
}

}  // namespace platform::output
