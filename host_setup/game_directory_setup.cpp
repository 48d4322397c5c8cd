// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/game_directory_setup.h"

#include <vector>

#include "host_setup/engine_kinds.h"
#include "host_setup/host_files.h"
#include "host_setup/iwad_link.h"
#include "host_setup/launcher_over_game.h"
#include "host_setup/launcher_script.h"
#include "host_setup/program_file.h"
#include "host_setup/shell_words.h"
#include "host_setup/wad_header.h"
#include "platform/host/directory_lock.h"
#include "stub/stored_field.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

constexpr char kStubProgram[] = "vantor2";
constexpr char kSerSetUpProgram[] = "vantor-sersetup";
constexpr char kEngineStarter[] = "vantor-engine";

// What the run found before it changes anything.
struct Findings {
  ProgramFile doom, doomO, setup, serSetUp;
  bool foreignDoom = false;  // DOOM.EXE is the game itself
  bool dosGame = false;
  fs::path engine, iwad;
  const EngineKind* kind = nullptr;
  IwadLinkPlan iwadLink;
  std::string stub;
};

struct Refusal {
  std::string line;
};

// An engine we know by the name of the file its path finally names (/usr/games/doom is an
// alternatives link), written by that name so that SERSETUP.EXE knows it too.
void TakeEngine(const fs::path& found, Findings& findings) {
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
  for (const ProgramFile* entry : {&findings.doomO, &findings.setup})
    if (entry->launcherScript)
      if (std::optional<std::string> link = MadeIwadLink(entry->head)) return link;
  return std::nullopt;
}

std::optional<Refusal> PlanLink(const SetupRequest& request, Findings& findings) {
  std::string refusal;
  std::optional<IwadLinkPlan> plan =
      PlanIwadLink(request.directory, findings.iwad, MadeIwadLinkOf(findings), refusal);
  if (!plan) return Refusal{refusal};
  findings.iwadLink = *plan;
  return std::nullopt;
}

std::optional<Refusal> FindEngineAndIwad(const SetupRequest& request, Findings& findings) {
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
    findings.iwad = fs::absolute(*request.iwad);
  } else if (std::optional<fs::path> iwad = FindIwad(request.directory, request.places)) {
    findings.iwad = *iwad;
  } else {
    return Refusal{
        "no IWAD found: install one (apt-get install freedoom) or name it with "
        "--iwad"};
  }
  if (!LauncherScript((request.programs / kEngineStarter).string(), findings.engine.string(), ""))
    return Refusal{
        "the path of the engine or of vantor-engine holds a newline, which a script cannot "
        "carry; nothing changed"};
  return PlanLink(request, findings);
}

// The same file under both names, as a run that ended between its two steps leaves it; a link
// to the file would name the launcher once DOOM.EXE is replaced.
bool IsSecondName(const ProgramFile& aside, const ProgramFile& game) {
  std::error_code error;
  return !aside.symlink && !game.symlink && fs::equivalent(aside.path, game.path, error);
}

std::optional<Refusal> Survey(const SetupRequest& request, Findings& findings) {
  const fs::path& dir = request.directory;
  findings.doom = InspectEntry(dir, "DOOM.EXE");
  findings.doomO = InspectEntry(dir, "DOOM_O.EXE");
  findings.setup = InspectEntry(dir, "SETUP.EXE");
  findings.serSetUp = InspectEntry(dir, "SERSETUP.EXE");
  std::error_code error;
  if (fs::exists(dir, error) && !fs::is_directory(dir, error))
    return Refusal{Shown(dir.string()) + " is not a directory"};
  if (findings.doom.present && !findings.doom.plainFile)
    return Refusal{"DOOM.EXE is not a plain file; nothing changed"};
  // The launcher would start itself, endlessly.
  if (findings.doomO.kind == ExecutableKind::kStub)
    return Refusal{"DOOM_O.EXE is the launcher, not the game: put the game back as DOOM_O.EXE"};
  const bool foreignDoom = findings.doom.present && findings.doom.kind != ExecutableKind::kStub;
  findings.foreignDoom = foreignDoom;
  if (foreignDoom && findings.doomO.present && !findings.doomO.launcherScript &&
      !IsSecondName(findings.doomO, findings.doom))
    return Refusal{
        "DOOM.EXE is not the launcher and DOOM_O.EXE is there too: move one of them "
        "away; nothing changed"};
  const ProgramFile& game = foreignDoom ? findings.doom : findings.doomO;
  findings.dosGame = game.kind == ExecutableKind::kDosProgram;
  if (game.kind == ExecutableKind::kNotAProgram)
    return Refusal{Shown(game.path.filename().string()) +
                   " is no DOS .EXE (MZ), host program or script, so it would not start (a DOS "
                   ".COM image runs only under a .COM name); nothing changed"};
  std::optional<std::string> stub = ReadHead(request.programs / kStubProgram, StubSizeLimit + 1);
  if (!stub || stub->size() > StubSizeLimit || !IsStubImage(*stub))
    return Refusal{"the launcher " + Shown((request.programs / kStubProgram).string()) +
                   " is missing"};
  findings.stub = *stub;
  if (findings.dosGame) return std::nullopt;
  return FindEngineAndIwad(request, findings);
}

// The current stub with the nine name cells of the installed one, or blank ones for a launcher
// installed new: the delivered sample name is no PWAD of this directory.
std::string StubWithCells(const std::string& stub, const std::string* installed) {
  std::string bytes = stub;
  for (unsigned n = 0; n < kSlotCount; ++n) {
    size_t at = kFirstCellOffset + n * kSlotCellSize;
    if (installed)
      bytes.replace(at, kSlotNameLength, *installed, at, kSlotNameLength);
    else
      bytes.replace(at, kSlotNameLength, kSlotNameLength, ' ');
  }
  return bytes;
}

class Installer {
 public:
  Installer(const SetupRequest& request, const Findings& findings, std::ostream& out)
      : request_(request), found_(findings), out_(out) {}

  bool Run() {
    if (!InstallStub()) return false;
    if (found_.dosGame) return KeepDosPrograms();
    return LinkIwad() && WriteLauncher() && WriteSetup() && LinkSerSetUp();
  }

 private:
  // Each line is out before the next step, which may fail or be killed.
  void Say(const std::string& name, const std::string& what) {
    out_ << name << ": " << what << std::endl;
  }
  bool Fail(const std::optional<std::string>& reason) {
    out_ << "vantor-setup: " << *reason << std::endl;
    return false;
  }

  bool InstallOverTheGame() {
    const std::string bytes = StubWithCells(found_.stub, nullptr);
    if (auto reason = InstallOverGame(request_.directory, found_.doom, found_.doomO, bytes))
      return Fail(reason);
    Say("DOOM_O.EXE", "the game, renamed from DOOM.EXE");
    Say("DOOM.EXE", "the launcher, installed");
    return true;
  }

  bool InstallStub() {
    if (found_.foreignDoom) return InstallOverTheGame();
    const ProgramFile& doom = found_.doom;
    const bool older = doom.present;
    std::string bytes = StubWithCells(found_.stub, older ? &doom.head : nullptr);
    if (older && !doom.symlink && bytes == doom.head && IsWritableProgram(doom.path)) {
      Say("DOOM.EXE", "the launcher, unchanged");
      return true;
    }
    if (auto reason = ReplaceFile(doom.path, bytes)) return Fail(reason);
    Say("DOOM.EXE",
        older ? "the launcher, updated with its nine PWAD slots kept" : "the launcher, installed");
    return true;
  }

  static bool IsWritableProgram(const fs::path& file) {
    std::error_code error;
    fs::perms perms = fs::status(file, error).permissions();
    return !error && (perms & fs::perms::owner_write) != fs::perms::none &&
           (perms & fs::perms::owner_exec) != fs::perms::none;
  }

  // A file we did not write is kept unless forced; gives whether to write it.
  bool MayReplace(const ProgramFile& entry, bool ours) {
    if (!entry.present || ours) return true;
    if (request_.force) return true;
    Say(Shown(entry.path.filename().string()),
        "kept: not written by vantor-setup (--force replaces it)");
    return false;
  }

  bool WriteScript(const ProgramFile& entry, const fs::path& program, const std::string& what) {
    const std::string name = Shown(entry.path.filename().string());
    if (!MayReplace(entry, entry.launcherScript)) return true;
    std::optional<std::string> script = LauncherScript(
        (request_.programs / kEngineStarter).string(), program.string(), found_.iwadLink.link);
    if (!script) return Fail("a path holding a newline cannot be written into " + name);
    if (entry.launcherScript && entry.head == *script) {
      Say(name, "unchanged: " + what);
      return true;
    }
    if (auto reason = ReplaceFile(entry.path, *script)) return Fail(reason);
    Say(name,
        (entry.present ? (entry.launcherScript ? "updated: " : "replaced: ") : "written: ") + what);
    return true;
  }

  bool LinkIwad() { return RemoveStaleLink() && MakeIwadLink(); }

  bool RemoveStaleLink() {
    const std::string& stale = found_.iwadLink.stale;
    std::error_code error;
    if (stale.empty()) return true;
    if (!fs::remove(request_.directory / stale, error))
      return Fail("cannot remove our link " + stale + ": " + error.message());
    Say(stale, "removed: our link to the IWAD chosen before");
    return true;
  }

  bool MakeIwadLink() {
    const IwadLinkPlan& plan = found_.iwadLink;
    if (plan.link.empty()) return true;
    std::error_code error;
    const fs::path link = request_.directory / plan.link;
    const std::string what = "a link to " + Shown(plan.target.string());
    if (IsLinkAsMade(request_.directory, plan.link, plan.target)) {
      Say(plan.link, "unchanged: " + what);
      return true;
    }
    const bool present = fs::exists(fs::symlink_status(link, error));
    if (auto reason = ReplaceBySymlink(link, plan.target)) return Fail(reason);
    Say(plan.link, (present ? "updated: " : "made: ") + what);
    return true;
  }

  bool WriteLauncher() {
    if (found_.foreignDoom) return true;
    return WriteScript(found_.doomO, found_.engine, Shown(found_.engine.string()));
  }

  bool WriteSetup() {
    const std::string engineName = Shown(found_.engine.filename().string());
    if (found_.kind == nullptr || found_.kind->setupProgram.empty()) {
      Say("SETUP.EXE", "not written: " + engineName + " has no set-up program of its own");
      return true;
    }
    std::string setupName(found_.kind->setupProgram);
    SearchPlaces beside = request_.places;
    beside.programs.insert(beside.programs.begin(), found_.engine.parent_path());
    std::optional<fs::path> setup = FindProgram(setupName, beside);
    if (!setup) {
      Say("SETUP.EXE", "not written: " + setupName + " is not installed");
      return true;
    }
    return WriteScript(found_.setup, *setup, Shown(setup->string()));
  }

  bool LinkSerSetUp() {
    const ProgramFile& entry = found_.serSetUp;
    const fs::path ours = request_.programs / kSerSetUpProgram;
    const bool isOurs = entry.symlink && entry.linkTarget.filename() == kSerSetUpProgram;
    if (!MayReplace(entry, isOurs)) return true;
    if (isOurs && entry.linkTarget == ours) {
      Say("SERSETUP.EXE", "unchanged: a link to " + Shown(ours.string()));
      return true;
    }
    if (auto reason = ReplaceBySymlink(entry.path, ours)) return Fail(reason);
    Say("SERSETUP.EXE", std::string(entry.present ? "updated" : "installed") + ": a link to " +
                            Shown(ours.string()));
    return true;
  }

  bool KeepDosPrograms() {
    for (const ProgramFile* entry : {&found_.setup, &found_.serSetUp}) {
      const std::string name = Shown(entry->path.filename().string());
      if (entry->present)
        Say(name, entry->kind == ExecutableKind::kDosProgram ? "the DOS game's own, kept"
                                                             : "kept as it is");
      else
        Say(name, "missing: the DOS game's own " + name + " belongs here");
    }
    if (!FindProgram("dosbox", request_.places))
      Say("dosbox", "not installed: the DOS game runs in DOSBox (apt-get install dosbox)");
    return true;
  }

  const SetupRequest& request_;
  const Findings& found_;
  std::ostream& out_;
};

// The directory is made when missing, and then held alone: a front-end running there would save
// its slots into a launcher we had unlinked.
std::optional<Refusal> MakeAndLock(const fs::path& directory,
                                   platform::host::ExclusiveDirectoryLock& lock) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return Refusal{"cannot make " + Shown(directory.string()) + ": " + error.message()};
  const std::string shown = Shown(fs::absolute(directory, error).string());
  switch (lock.Take(directory.string(), error)) {
    case platform::host::LockOutcome::kTaken:
      return std::nullopt;
    case platform::host::LockOutcome::kShared:
      return Refusal{"VANTOR is running in " + shown + ": end it first"};
    case platform::host::LockOutcome::kFailed:
      break;
  }
  return Refusal{"cannot lock " + shown + ": " + error.message()};
}

void SayHowToStart(const SetupRequest& request, std::ostream& out) {
  std::error_code error;
  fs::path shown = fs::absolute(request.directory, error);
  out << "Start it with: cd " << ShellQuoted(Shown(shown.string())).value_or("") << " && vantor"
      << std::endl;
}

}  // namespace

int SetUpGameDirectory(const SetupRequest& request, std::ostream& out) {
  const auto refuse = [&out](const Refusal& refusal) {
    out << "vantor-setup: " << refusal.line << std::endl;
    return 1;
  };
  Findings findings;
  if (std::optional<Refusal> refusal = Survey(request, findings)) return refuse(*refusal);
  platform::host::ExclusiveDirectoryLock lock;
  if (std::optional<Refusal> refusal = MakeAndLock(request.directory, lock))
    return refuse(*refusal);
  // What another run changed before we had the lock is what we work on.
  findings = Findings();
  if (std::optional<Refusal> refusal = Survey(request, findings)) return refuse(*refusal);
  if (!Installer(request, findings, out).Run()) return 1;
  SayHowToStart(request, out);
  return 0;
}

}  // namespace host_setup
