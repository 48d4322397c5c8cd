// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/start_up.h"

#include "frontend/catalogue.h"
#include "frontend/main_screen.h"
#include "frontend/skill_glyphs.h"
#include "frontend/slots.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/program.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/keyboard.h"
#include "screen/screen_stack.h"
#include "screen/screen_state.h"
#include "screen/video_services.h"
#include "state/config_file.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_kind.h"
#include "stub/slot_texts.h"

const Text Banner = Code(kWhiteCode) + "V" + Code(kLightMagentaCode) + "A" + Code(kMagentaCode) +
                    "NTOR " + Code(kWhiteCode) + "v" + Code(kLightMagentaCode) + "1" +
                    Code(kMagentaCode) + ".1" + Code(kLineEndCode);

namespace {

enum class StubCheck { kAccepted, kMissing, kNotWritable, kNotTheStub, kInUse };

void WriteLine(const Text& text) {
  crt::Write(text);
  crt::WriteLn();
}

// Every name the front-end opens is the game directory and a bare name, so a directory that
// cannot be told in full is no place to run.
bool TakeGameDirectory() {
  GameDirectory = GameDirectoryHere();
  if (GameDirectory.empty()) {
    WriteLine(dos::CurrentDirectoryTooLong()
                  ? "VANTOR cannot run here: the directory's name is longer than 79 characters."
                  : "VANTOR cannot run here: the current directory cannot be told.");
    return false;
  }
  return true;
}

// Anything but the stub would lose bytes of its own to the slots at the end, so a file that is
// too large, too short or without the field's length byte is refused.
bool HoldsStubField(dos::File& file) {
  int32_t size = dos::FileSize(file);
  if (size > StubSizeLimit || size < kStoredFieldEnd) return false;
  uint8_t length = 0;
  dos::Seek(file, kStoredFieldOffset);
  dos::ReadRecord(file, &length);
  return dos::IoResult() == 0 && length == kStoredFieldLength;
}

StubCheck OpenStub() {
  dos::Reset(StubFile, GameDirectory + "DOOM.EXE", 1);
  uint16_t result = dos::IoResult();
  if (result == dos::kFileNotFound || result == dos::kPathNotFound) return StubCheck::kMissing;
  if (result != 0) return StubCheck::kNotWritable;
  // Held until the end of ShutDown: a second front-end here would write back the slots and
  // settings it read at its start over this one's.
  dos::LockFile(StubFile);
  if (dos::IoResult() != 0) {
    dos::Close(StubFile);
    dos::IoResult();
    return StubCheck::kInUse;
  }
  if (HoldsStubField(StubFile)) return StubCheck::kAccepted;
  dos::Close(StubFile);
  dos::IoResult();
  return StubCheck::kNotTheStub;
}

void WriteInstallMessage() {
  crt::Write("READ THE README.DOC FILE FIRST BEFORE PLAYING!!!!!!!!!\r\n");
  crt::WriteLn();
  crt::Write("   DOOM.EXE MUST BE RENAMED TO DOOM_O.EXE\r\n");
  crt::WriteLn();
  crt::Write("                   A N D\r\n");
  crt::WriteLn();
  WriteLine("VANTOR2.EXE MUST THEN BE RENAMED TO DOOM.EXE");
}

// The message stays on the screen, which the display carries over to the user's; cursor and
// border go back to normal so that nothing of the front-end's look outlives it. The two
// messages that ask for the launcher also name the command that installs it on this host.
void RefuseStub(StubCheck check) {
  if (check == StubCheck::kMissing) WriteLine("Could Not find " + GameDirectory + "Doom.ExE");
  if (check == StubCheck::kNotWritable)
    WriteLine("Could Not open " + GameDirectory + "Doom.ExE" + " for writing");
  if (check == StubCheck::kNotTheStub) WriteInstallMessage();
  if (check != StubCheck::kNotWritable) WriteLine("Run vantor-setup here to install the launcher.");
  ShowCursor(true);
  SetBorder(kBlack);
}

void PrepareScreen() {
  ScreenRows = static_cast<uint8_t>((crt::WindMax() >> 8) + 1);
  SaveScreen(1);
  LoadSkillGlyphsWhereUsed();
  BlinkOff();
  ShowCursor(false);
  SetColours(Config.Colours.ScreenText, Config.Colours.ScreenBack);
  crt::ClrScr();
  SetBorder(Config.Colours.ScreenBack);
  // A 24-row terminal can spare the main screen's decorative lower edge.
  bios::SetRowLeftOutAt24(kLowerEdgeRow - 1);
}

}  // namespace

bool StartUp() {
  InitScreenToolkit();
  if (!TakeGameDirectory()) return false;
  // Before DOOM.EXE is opened: vantor-setup must not replace the file whose slots we save.
  dos::ShareCurrentDirectoryLock();
  StubCheck check = OpenStub();
  if (check == StubCheck::kInUse) {
    WriteLine("VANTOR is already running in " + GameDirectory);
    return false;
  }
  LoadConfig(false);
  PrepareScreen();
  if (check != StubCheck::kAccepted) {
    RefuseStub(check);
    return false;
  }
  ReadSlots(StubFile, SlotTexts);
  CurrentSlot = 1;
  Game = IdentifyGame(GameDirectory);
  DrawMainScreen();
  SelectedEntry = 0;
  MatchRecord.entry = 0;
  FillCatalogue();
  return true;
}

bool ShutDown() {
  ShowCursor(true);
  RestoreScreen(1);
  SetBorder(kBlack);
  WriteColourText(Banner);
  platform::HoldEndingSignals();
  bool slotsSaved = WriteSlots(StubFile, SlotTexts);
  const bool configSaved = SaveConfig();
  dos::Close(StubFile);
  slotsSaved = dos::IoResult() == 0 && slotsSaved;
  platform::ReleaseEndingSignals();
  if (!slotsSaved) WriteLine("Could not save the PWAD slots into " + GameDirectory + "Doom.ExE");
  if (!configSaved) WriteLine("Could not save " + GameDirectory + "VANTOR.CFG");
  return slotsSaved && configSaved;
}
