// The one place that opens the terminal display for a program.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/terminal/terminal_device.h"

namespace platform {
namespace {

// Lives to the program's end, so that even an exit that skips CloseDisplay restores the terminal.
std::unique_ptr<terminal::TerminalDevice> openTerminal;

terminal::ColourMode ColourModeFromEnvironment() {
  const char* colourTerm = std::getenv("COLORTERM");
  if (colourTerm != nullptr &&
      (std::strcmp(colourTerm, "truecolor") == 0 || std::strcmp(colourTerm, "24bit") == 0))
    return terminal::ColourMode::kTrueColour;
  return terminal::ColourMode::kAnsi16;
}

// One line on stderr, named after the program; a control character of the name shows as '?'.
void ReportRefusal(const std::string& reason) {
  std::string line = program_invocation_short_name;
  for (char& ch : line)
    if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = '?';
  line += ": " + reason + "\n";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace

bool OpenTerminalDisplay(const DisplayOptions& options) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    ReportRefusal("standard input and output must be a terminal");
    return false;
  }
  openTerminal.reset();
  std::string error;
  openTerminal = terminal::TerminalDevice::Open(
      STDIN_FILENO, STDOUT_FILENO, {ColourModeFromEnvironment(), options.carryLastScreen}, error);
  if (!openTerminal) {
    ReportRefusal(error);
    return false;
  }
  InstallDevice(openTerminal.get());
  return true;
}

}  // namespace platform
