// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/engine_command.h"

#include <algorithm>

#include "host_setup/any_case_entry.h"
#include "host_setup/engine_kinds.h"
#include "platform/base/text_string.h"
#include "state/iwad_names.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

// Each word that follows a -file up to the next option; the engines match their options in any
// letter case.
std::vector<fs::path> PwadsGiven(const std::vector<std::string>& words) {
  std::vector<fs::path> pwads;
  bool inFiles = false;
  for (const std::string& word : words) {
    // Every option switches the state: "-file a.wad b.wad -skill 4" gives a.wad and b.wad, while 4
    // is passed over because -skill ended the list. A later -file adds to the same list.
    if (word.starts_with("-"))
      inFiles = LowerAscii(word) == "-file";
    else if (inFiles)
      pwads.emplace_back(word);
  }
  return pwads;
}

std::optional<fs::path> PatchBeside(const fs::path& gameDirectory, const fs::path& pwad) {
  // A relative PWAD path counts from the game directory; an absolute one replaces it, as the path
  // operator drops its left side then.
  const fs::path directory = gameDirectory / pwad.parent_path();
  // For maps/x.wad this looks in maps for x.deh and then for x.bex, and takes the first found.
  for (const char* extension : {".deh", ".bex"})
    if (auto found = FileInAnyCase(directory, pwad.stem().string() + extension)) return found;
  return std::nullopt;
}

std::vector<std::string> Patches(const fs::path& gameDirectory,
                                 const std::vector<std::string>& words) {
  std::vector<std::string> patches;
  // Patches keep the order of their PWADs, and one found twice is listed once, since a PWAD may be
  // given twice or two may share a stem.
  for (const fs::path& pwad : PwadsGiven(words))
    if (std::optional<fs::path> patch = PatchBeside(gameDirectory, pwad);
        patch && std::find(patches.begin(), patches.end(), patch->string()) == patches.end())
      patches.push_back(patch->string());
  return patches;
}

// The engines read the files of the first -deh only, so ours join the caller's own -deh.
void AddPatches(std::vector<std::string>& command, const std::vector<std::string>& patches) {
  if (patches.empty()) return;
  auto deh = std::find_if(command.begin(), command.end(),
                          [](const std::string& word) { return LowerAscii(word) == "-deh"; });
  // insert may move the vector's storage, so deh must be taken from its result before it is used
  // again.
  if (deh == command.end()) deh = command.insert(command.end(), "-deh");
  // Ours go directly behind the option, ahead of the caller's files: "-deh own.deh" with the patch
  // x.deh becomes "-deh x.deh own.deh".
  command.insert(deh + 1, patches.begin(), patches.end());
}

std::string IwadNamesListed() {
  std::string listed;
  // Three names a, b and c come out as "a, b or c"; a single name takes the first branch and gets
  // no separator.
  for (size_t i = 0; i < kIwadNames.size(); ++i)
    listed += (i == 0                       ? ""
               : i + 1 == kIwadNames.size() ? " or "
                                            : ", ") +
              std::string(kIwadNames[i]);
  return listed;
}

}  // namespace

std::optional<std::vector<std::string>> EngineCommand(const fs::path& program,
                                                      const std::vector<std::string>& words,
                                                      const fs::path& gameDirectory,
                                                      std::string& problem) {
  // The IWAD is looked up afresh at each start, so a change in the directory since the set-up is
  // noticed.
  std::optional<fs::path> iwad = GameIwad(gameDirectory);
  if (!iwad) {
    problem = "the game directory holds no IWAD (" + IwadNamesListed() +
              "): run vantor-setup in it again";
    return std::nullopt;
  }
  // The file itself, not our link's name: the engines keep savegames under the IWAD's name.
  std::error_code error;
  // If the path cannot be resolved, the command falls back on the name found in the directory.
  const fs::path real = fs::canonical(*iwad, error);
  std::vector<std::string> command = {program.string(), "-iwad",
                                      error ? iwad->string() : real.string()};
  // Judged by the file name of program as given, without following links.
  const EngineKind* kind = KindNamed(program.filename().string());
  if (kind != nullptr && kind->dehLumpOption) command.push_back("-dehlump");
  command.insert(command.end(), words.begin(), words.end());
  // A program that is no known engine, such as a set-up program, gets the IWAD and the caller's
  // words but no patches.
  if (kind == nullptr) return command;
  // Patches are searched for in the caller's words but added to the whole command, so this must
  // follow the insertion of those words, where their own -deh would be found.
  AddPatches(command, Patches(gameDirectory, words));
  return command;
}

}  // namespace host_setup
