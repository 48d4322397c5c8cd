// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/iwad_link.h"

#include <algorithm>

#include "host_setup/any_case_entry.h"
#include "host_setup/host_files.h"
#include "host_setup/wad_header.h"
#include "platform/base/text_string.h"
#include "state/iwad_names.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

bool IsIwadName(std::string_view name) {
  return std::find(kIwadNames.begin(), kIwadNames.end(), name) != kIwadNames.end();
}

std::string LinkName(const fs::path& iwad) {
  const std::string own = UpperAscii(iwad.filename().string());
  if (IsIwadName(own)) return own;
  return HasMap01(iwad) ? "DOOM2.WAD" : "DOOM.WAD";
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

bool IsOurLink(const fs::path& directory, const std::string& name,
               const std::optional<std::string>& madeBefore) {
  std::error_code error;
  return madeBefore == name && fs::is_symlink(fs::symlink_status(directory / name, error));
}

bool InDirectory(const fs::path& directory, const fs::path& file) {
  std::error_code error;
  return fs::equivalent(fs::absolute(directory, error), file.parent_path(), error);
}

// What the rule would find under name: a plain file in any letter case, else any entry of
// exactly that spelling (a dangling link too, which a new link must not replace).
std::optional<fs::path> EntryUnder(const fs::path& directory, const std::string& name) {
  if (std::optional<fs::path> found = FileInAnyCase(directory, name)) return found;
  std::error_code error;
  if (fs::exists(fs::symlink_status(directory / name, error))) return directory / name;
  return std::nullopt;
}

std::string Refusal(const fs::path& entry, bool under, const fs::path& iwad) {
  return "the game directory's own " + Shown(entry.filename().string()) +
         (under ? " stands" : " comes first") + " where the IWAD " +
         Shown(iwad.filename().string()) +
         " belongs: move it away, or name it with --iwad; nothing changed";
}

// Where our link would point: the target of our own link when that is the IWAD found, the
// name alone for a file of the directory, else the absolute path.
fs::path LinkTarget(const fs::path& directory, const std::string& link, const fs::path& iwad) {
  std::error_code error;
  if (iwad == fs::absolute(directory / link, error)) return fs::read_symlink(iwad, error);
  return InDirectory(directory, iwad) ? iwad.filename() : iwad;
}

}  // namespace

bool IsLinkAsMade(const fs::path& directory, const std::string& name, const fs::path& target) {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(directory / name, error)) &&
         fs::read_symlink(directory / name, error) == target;
}

std::optional<IwadLinkPlan> PlanIwadLink(const fs::path& directory, const fs::path& iwad,
                                         const std::optional<std::string>& recorded,
                                         std::string& refusal) {
  // A script edited by hand may name anything: only one of the five names can be our link.
  const std::optional<std::string> madeBefore =
      recorded && IsIwadName(*recorded) ? recorded : std::nullopt;
  IwadLinkPlan plan;
  plan.link = LinkName(iwad);
  plan.target = LinkTarget(directory, plan.link, iwad);
  if (madeBefore && *madeBefore != plan.link && IsOurLink(directory, *madeBefore, madeBefore))
    plan.stale = *madeBefore;
  for (std::string_view one : kIwadNames) {
    const std::string name(one);
    const bool under = name == plan.link;
    std::optional<fs::path> entry = EntryUnder(directory, name);
    if (entry && !IsOurLink(directory, name, madeBefore) &&
        !(under && IsLinkAsMade(directory, name, plan.target))) {
      if (SameFile(*entry, iwad)) {  // the user's own name for it already leads there
        plan.link.clear();
        return plan;
      }
      refusal = Refusal(*entry, under, iwad);
      return std::nullopt;
    }
    if (under) break;
  }
  return plan;
}

}  // namespace host_setup
