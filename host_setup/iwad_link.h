// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The IWAD that vantor-setup chose, made reachable in the game directory under the name by which
// the front-end and vantor-engine both find it (state/iwad_names.h): its own name where that is
// one of theirs, else DOOM2.WAD for a DOOM II-style IWAD and DOOM.WAD for an episodic one, as a
// symbolic link. Only links that vantor-setup made itself are ever replaced or removed; the
// scripts it writes carry the name of the one it made.
#include <filesystem>
#include <optional>
#include <string>

namespace host_setup {

struct IwadLinkPlan {
  std::string link;  // the link to make or keep; empty when the IWAD is there under its name
  std::filesystem::path target;
  std::string stale;  // our link for the IWAD before, to remove; empty when none
};

// Whether name in the directory is a link to target, exactly as we would make it: such a link is
// taken as ours, since replacing it loses nothing.
bool IsLinkAsMade(const std::filesystem::path& directory, const std::string& name,
                  const std::filesystem::path& target);
// What to do for the iwad (an absolute path), given the link our scripts say we made; nothing,
// with the reason in refusal, when a file that vantor-setup did not make would come first or
// stands under the name.
std::optional<IwadLinkPlan> PlanIwadLink(const std::filesystem::path& directory,
                                         const std::filesystem::path& iwad,
                                         const std::optional<std::string>& recorded,
                                         std::string& refusal);

}  // namespace host_setup
