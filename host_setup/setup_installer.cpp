// SPDX-License-Identifier: GPL-2.0-or-later
#include "host_setup/setup_installer.h"

#include "host_setup/host_files.h"
#include "host_setup/launcher_over_game.h"
#include "host_setup/launcher_script.h"
#include "stub/stored_field.h"

namespace host_setup {
namespace {

namespace fs = std::filesystem;

// The current stub with the nine name cells of the installed one, or blank ones for a launcher
// installed new: the delivered sample name is no PWAD of this directory.
std::string StubWithCells(const std::string& stub, const std::string* installed) {
  std::string bytes = stub;
  for (unsigned n = 0; n < kSlotCount; ++n) {
    // Cells lie kSlotCellSize apart, but only the kSlotNameLength bytes of the name are exchanged;
    // the rest of each cell stays the current stub's. Putting in as many bytes as are taken out
    // keeps the later offsets valid.
    size_t at = kFirstCellOffset + n * kSlotCellSize;
    if (installed)
      bytes.replace(at, kSlotNameLength, *installed, at, kSlotNameLength);
    else
      bytes.replace(at, kSlotNameLength, kSlotNameLength, ' ');
  }
  return bytes;
}

// Carries out one set-up run as a chain of steps that return bool: true lets the chain go on, also
// when a file was kept or not written, and false ends it after Fail has said why. The findings are
// a snapshot that the steps do not refresh, so a step must allow for what an earlier one changed
// on disk. Request, findings and stream are held by reference and must outlive the object.
class Installer {
 public:
  Installer(const SetupRequest& request, const Findings& findings, std::ostream& out)
      : request_(request), found_(findings), out_(out) {}

  bool Run() {
    if (!InstallStub()) return false;
    // A DOS game needs the stub but no engine, so no link or script is made for it and its own
    // programs are only reported on.
    if (found_.dosGame) return KeepDosPrograms();
    return LinkIwad() && WriteLauncher() && WriteSetup() && LinkSerSetUp();
  }

 private:
  // Each line is out before the next step, which may fail or be killed.
  void Say(const std::string& name, const std::string& what) {
    out_ << name << ": " << what << std::endl;
  }
  // The reason must hold a value. The constant false lets a step end with "return Fail(reason)".
  bool Fail(const std::optional<std::string>& reason) {
    out_ << "vantor-setup: " << *reason << std::endl;
    return false;
  }

  bool InstallOverTheGame() {
    // The DOOM.EXE found here is the game and not a launcher, so it has no name cells to carry
    // over and the new stub gets blank ones.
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
    // All of these must hold to leave the file alone. A symlink, or a file its owner cannot write
    // or execute, is replaced even when its bytes are already right.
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
    // status follows symlinks; when it fails, the file counts as not writable and InstallStub
    // replaces it.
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
    // Keeping someone else's file is no failure, so the steps after this one still run.
    if (!MayReplace(entry, entry.launcherScript)) return true;
    std::optional<std::string> script = LauncherScript(
        (request_.programs / kEngineStarter).string(), program.string(), found_.iwadLink.link);
    if (!script) return Fail("a path holding a newline cannot be written into " + name);
    // Comparing the whole script catches a changed engine, starter path or IWAD link, since each
    // of them is written into it.
    if (entry.launcherScript && entry.head == *script) {
      Say(name, "unchanged: " + what);
      return true;
    }
    if (auto reason = ReplaceFile(entry.path, *script)) return Fail(reason);
    // For a file that was there, "updated" means an older script of ours and "replaced" a foreign
    // file overwritten by --force.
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
    // An empty name means that the plan asks for no link.
    if (plan.link.empty()) return true;
    std::error_code error;
    const fs::path link = request_.directory / plan.link;
    const std::string what = "a link to " + Shown(plan.target.string());
    if (IsLinkAsMade(request_.directory, plan.link, plan.target)) {
      Say(plan.link, "unchanged: " + what);
      return true;
    }
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present. This has to be asked before the replacement, after which the link is there in
    // either case.
    const bool present = fs::exists(fs::symlink_status(link, error));
    if (auto reason = ReplaceBySymlink(link, plan.target)) return Fail(reason);
    Say(plan.link, (present ? "updated: " : "made: ") + what);
    return true;
  }

  bool WriteLauncher() {
    // InstallOverTheGame has just renamed the game to DOOM_O.EXE, so writing the script here would
    // overwrite the game itself.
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
    // The search list is copied because the request is const. The engine's own directory goes in
    // front, ahead of the places given for every program.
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
    // A link is known as ours by the file name of its target alone, so one that leads to another
    // directory is pointed at the current program without --force.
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

  // Only reports and changes nothing. A missing program or DOSBox is told to the user but does not
  // fail the run.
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

}  // namespace

bool InstallFound(const SetupRequest& request, const Findings& findings, std::ostream& out) {
  return Installer(request, findings, out).Run();
}

}  // namespace host_setup
