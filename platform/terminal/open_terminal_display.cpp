// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/open_terminal_display.h"

// The one place that opens the terminal display for a program.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/exec/lent_screen.h"
#include "platform/machine/device.h"
#include "platform/terminal/colour_choice.h"
#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminfo_colours.h"

namespace platform {
namespace {

// Lives to the program's end, so that even an exit that skips CloseDisplay restores the terminal.
std::unique_ptr<terminal::TerminalDevice> openTerminal;

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::optional<terminal::ColourMode> ColourModeFromEnvironment() {
  return terminal::ChooseColourMode(
      {Variable("VANTOR_COLORS"), Variable("COLORTERM"), Variable("TERM")},
      [](const std::string& term) {
        return terminal::TerminfoColours(term, terminal::TerminfoDirectories());
      });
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
  const std::optional<terminal::ColourMode> colours = ColourModeFromEnvironment();
  openTerminal =
      terminal::TerminalDevice::Open(STDIN_FILENO, STDOUT_FILENO,
                                     {colours.value_or(terminal::ColourMode::kAnsi16),
                                      options.carryLastScreen, exec::TakeLentScreen(), !colours},
                                     error);
  if (!openTerminal) {
    ReportRefusal(error);
    return false;
  }
  InstallDevice(openTerminal.get());
  return true;
}

}  // namespace platform
