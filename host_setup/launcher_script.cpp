#include "host_setup/launcher_script.h"

#include "host_setup/shell_words.h"

namespace host_setup {
namespace {

constexpr std::string_view kHead =
    "#!/bin/sh\n# Written by vantor-setup; it passes every word on unchanged.\n";
constexpr std::string_view kExec = "exec ";

}  // namespace

std::optional<std::string> LauncherScript(std::string_view program, std::string_view iwad) {
  std::optional<std::string> quotedProgram = ShellQuoted(program), quotedIwad = ShellQuoted(iwad);
  if (!quotedProgram || !quotedIwad) return std::nullopt;
  return std::string(kHead) + std::string(kExec) + *quotedProgram + " -iwad " + *quotedIwad +
         " \"$@\"\n";
}

bool IsLauncherScript(std::string_view text) {
  return text.starts_with(kHead);
}

std::optional<std::string> LaunchedProgram(std::string_view text) {
  if (!IsLauncherScript(text)) return std::nullopt;
  std::string_view line = text.substr(kHead.size());
  if (!line.starts_with(kExec)) return std::nullopt;
  size_t taken = 0;
  return QuotedWordAt(line.substr(kExec.size()), taken);
}

}  // namespace host_setup
