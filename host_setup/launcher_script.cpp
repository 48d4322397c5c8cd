// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/launcher_script.h"

#include "host_setup/shell_words.h"

namespace host_setup {
namespace {

// Writes the launcher scripts and reads them back. LauncherScript joins the fixed head, an
// optional link line and the exec line; LineAfter finds those lines again by their prefixes, so
// the script itself records what was set up. Changing the head or a prefix would make scripts
// already on disk unrecognised or unreadable here.
constexpr std::string_view kHead =
    "#!/bin/sh\n# Written by vantor-setup; it passes every word on unchanged.\n";
constexpr std::string_view kLinkMark = "# It made the IWAD link ";
constexpr std::string_view kExec = "exec ";

// The line of our script that starts with the mark, without it; nothing when there is none.
std::optional<std::string_view> LineAfter(std::string_view text, std::string_view mark) {
  if (!IsLauncherScript(text)) return std::nullopt;
  for (std::string_view rest = text.substr(kHead.size()); !rest.empty();) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.starts_with(mark)) return line.substr(mark.size());
    // Without this stop, end + 1 would wrap to 0 on a last line with no newline, and the loop
    // would never finish.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LauncherScript(std::string_view starter, std::string_view program,
                                          std::string_view iwadLink) {
  std::optional<std::string> quotedStarter = ShellQuoted(starter),
                             quotedProgram = ShellQuoted(program);
  // A newline in the link name would end the comment line, and the shell would run the rest as a
  // command.
  if (!quotedStarter || !quotedProgram || iwadLink.find('\n') != std::string_view::npos)
    return std::nullopt;
  std::string script(kHead);
  if (!iwadLink.empty()) script += std::string(kLinkMark) + std::string(iwadLink) + "\n";
  return script + std::string(kExec) + *quotedStarter + " " + *quotedProgram + " -- \"$@\"\n";
}

bool IsLauncherScript(std::string_view text) {
  return text.starts_with(kHead);
}

std::optional<std::string> LaunchedProgram(std::string_view text) {
  std::optional<std::string_view> line = LineAfter(text, kExec);
  if (!line) return std::nullopt;
  size_t taken = 0;
  std::optional<std::string> first = QuotedWordAt(*line, taken);
  // A second quoted word means the first was the starter: 'S' 'P' -- gives P. In the older form,
  // 'P' followed by an unquoted word, the first is the program itself.
  if (!first || !line->substr(taken).starts_with(" '")) return first;
  size_t secondTaken = 0;
  return QuotedWordAt(line->substr(taken + 1), secondTaken);
}

std::optional<std::string> MadeIwadLink(std::string_view text) {
  std::optional<std::string_view> name = LineAfter(text, kLinkMark);
  if (!name || name->empty()) return std::nullopt;
  return std::string(*name);
}

}  // namespace host_setup
