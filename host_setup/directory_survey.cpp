// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/directory_survey.h"

#include "host_setup/executable_kind.h"
#include "host_setup/host_files.h"
#include "host_setup/launcher_script.h"
#include "host_setup/wad_header.h"
#include "stub/stored_field.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

// An engine we know by the name of the file its path finally names (/usr/games/doom is an
// alternatives link), written by that name so that SERSETUP.EXE knows it too.
void TakeEngine(const fs::path& found, Findings& findings) {
  // The path as found is the default; the resolved one replaces it only when the found name is
  // unknown and the real name is known. With neither known, kind stays null and the engine is
  // still used.
  findings.engine = found;
  findings.kind = KindNamed(found.filename().string());
  std::error_code error;
  fs::path real = fs::canonical(found, error);
  if (findings.kind == nullptr && !error && KindNamed(real.filename().string()) != nullptr) {
    findings.engine = real;
    findings.kind = KindNamed(real.filename().string());
  }
}

// The IWAD link named by a script of ours that is still in the directory.
std::optional<std::string> MadeIwadLinkOf(const Findings& findings) {
  // DOOM_O.EXE is asked before SETUP.EXE, and the first script that names a link decides.
  for (const ProgramFile* entry : {&findings.doomO, &findings.setup})
    if (entry->launcherScript)
      if (std::optional<std::string> link = MadeIwadLink(entry->head)) return link;
  return std::nullopt;
}

// Needs findings.iwad and both script entries filled in already. A missing plan becomes a refusal
// with the planner's own text.
std::optional<Refusal> PlanLink(const SetupRequest& request, Findings& findings) {
  std::string refusal;
  std::optional<IwadLinkPlan> plan =
      PlanIwadLink(request.directory, findings.iwad, MadeIwadLinkOf(findings), refusal);
  if (!plan) return Refusal{refusal};
  findings.iwadLink = *plan;
  return std::nullopt;
}

std::optional<Refusal> FindEngineAndIwad(const SetupRequest& request, Findings& findings) {
  // An engine named in the request is looked up alone; when it is not found, no other engine takes
  // its place.
  std::optional<fs::path> engine =
      request.engine ? FindProgram(*request.engine, request.places) : FindAnyEngine(request.places);
  if (!engine && request.engine)
    return Refusal{"the engine " + Shown(*request.engine) + " is not an installed program"};
  if (!engine)
    return Refusal{
        "no engine found: install one (apt-get install chocolate-doom) or name it "
        "with --engine"};
  TakeEngine(*engine, findings);
  if (request.iwad) {
    if (!IsIwadFile(*request.iwad))
      return Refusal{Shown(request.iwad->string()) + " is not an IWAD file"};
    // Made absolute so that the path still holds when it is used from another working directory.
    findings.iwad = fs::absolute(*request.iwad);
  } else if (std::optional<fs::path> iwad = FindIwad(request.directory, request.places)) {
    findings.iwad = *iwad;
  } else {
    return Refusal{
        "no IWAD found: install one (apt-get install freedoom) or name it with "
        "--iwad"};
  }
  // A trial run: the script's text is thrown away, and only whether one can be made counts. Doing
  // it here refuses a bad path before anything is changed.
  if (!LauncherScript((request.programs / kEngineStarter).string(), findings.engine.string(), ""))
    return Refusal{
        "the path of the engine or of vantor-engine holds a newline, which a script cannot "
        "carry; nothing changed"};
  return PlanLink(request, findings);
}

// The same file under both names, as a run that ended between its two steps leaves it; a link
// to the file would name the launcher once DOOM.EXE is replaced.
bool IsSecondName(const ProgramFile& aside, const ProgramFile& game) {
  // equivalent follows links, so a link to the same file would pass without the two symlink tests.
  // An error counts as not the same file.
  std::error_code error;
  return !aside.symlink && !game.symlink && fs::equivalent(aside.path, game.path, error);
}

}  // namespace

// SetUpGameDirectory calls this before and after it takes the lock, so it must only read. After a
// refusal findings is filled only in part and must not be used for installing.
std::optional<Refusal> Survey(const SetupRequest& request, Findings& findings) {
  const fs::path& dir = request.directory;
  findings.doom = InspectEntry(dir, "DOOM.EXE");
  findings.doomO = InspectEntry(dir, "DOOM_O.EXE");
  findings.setup = InspectEntry(dir, "SETUP.EXE");
  findings.serSetUp = InspectEntry(dir, "SERSETUP.EXE");
  std::error_code error;
  // A directory that does not exist yet is no reason to refuse, since it is made after the first
  // survey.
  if (fs::exists(dir, error) && !fs::is_directory(dir, error))
    return Refusal{Shown(dir.string()) + " is not a directory"};
  if (findings.doom.present && !findings.doom.plainFile)
    return Refusal{"DOOM.EXE is not a plain file; nothing changed"};
  // The launcher would start itself, endlessly.
  if (findings.doomO.kind == ExecutableKind::kStub)
    return Refusal{"DOOM_O.EXE is the launcher, not the game: put the game back as DOOM_O.EXE"};
  const bool foreignDoom = findings.doom.present && findings.doom.kind != ExecutableKind::kStub;
  findings.foreignDoom = foreignDoom;
  // A DOOM_O.EXE beside the game's own DOOM.EXE is accepted in two cases: it is a launcher script,
  // or it is a second name of that same file. Anything else could be another game that would be
  // lost.
  if (foreignDoom && findings.doomO.present && !findings.doomO.launcherScript &&
      !IsSecondName(findings.doomO, findings.doom))
    return Refusal{
        "DOOM.EXE is not the launcher and DOOM_O.EXE is there too: move one of them "
        "away; nothing changed"};
  // The game is still DOOM.EXE before the first set-up and DOOM_O.EXE after it, so the checks
  // below work for a repeated run too.
  const ProgramFile& game = foreignDoom ? findings.doom : findings.doomO;
  findings.dosGame = game.kind == ExecutableKind::kDosProgram;
  if (game.kind == ExecutableKind::kNotAProgram)
    return Refusal{Shown(game.path.filename().string()) +
                   " is no DOS .EXE (MZ), host program or script, so it would not start (a DOS "
                   ".COM image runs only under a .COM name); nothing changed"};
  // One byte more than the limit is asked for, so that a launcher that is too large shows as such
  // instead of looking like one of exactly the limit.
  std::optional<std::string> stub = ReadHead(request.programs / kStubProgram, StubSizeLimit + 1);
  // IsStubImage accepts any size, so the limit has to be tested here as well.
  if (!stub || stub->size() > StubSizeLimit || !IsStubImage(*stub))
    return Refusal{"the launcher " + Shown((request.programs / kStubProgram).string()) +
                   " is missing"};
  findings.stub = *stub;
  // A DOS game needs no host engine or IWAD, so engine, iwad, kind and iwadLink keep their initial
  // values.
  if (findings.dosGame) return std::nullopt;
  return FindEngineAndIwad(request, findings);
}

}  // namespace host_setup
