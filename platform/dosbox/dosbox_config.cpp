// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/dosbox/dosbox_config.h"

namespace platform::dosbox {
namespace {

// DOSBox runs its start-up lines as a batch file, which would expand "%1" and "%PATH%".
std::string BatchQuoted(const std::string& text) {
  std::string quoted;
  for (char c : text) quoted += c == '%' ? std::string("%%") : std::string(1, c);
  return quoted;
}

// The user's own start-up lines run first and may have mounted C: or D: elsewhere.
std::string Mount(char drive, const std::string& hostDir) {
  std::string letter(1, drive);
  return "mount -u " + letter + "\nmount " + letter + " \"" + hostDir + "\"\n";
}

}  // namespace

std::string DosBoxConfig(const DosCommand& command, const std::string& runDir) {
  std::string config = "# Written for one run of a DOS program and removed after it.\n";
  if (!command.serialLine.empty()) config += "[serial]\n" + command.serialLine + "\n";
  config += "[autoexec]\n@echo off\n" + Mount('c', runDir + "/C");
  if (!command.links.empty()) config += Mount('d', runDir + "/D");
  config += "c:\ncd \\\n" + BatchQuoted(command.program + command.tail) + "\nexit\n";
  return config;
}

}  // namespace platform::dosbox
