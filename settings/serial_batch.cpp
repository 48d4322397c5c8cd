// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/serial_batch.h"

#include "platform/console.h"
#include "platform/dos_files.h"
#include "screen/boxes.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/message_box.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "state/front_end_state.h"
#include "state/hand_off.h"

namespace {

constexpr Text kBatchName = Text("vantorB") + ".bat";

bool On(uint8_t flag) {
  return flag != 0;
}

// Only NoMonsters together with Respawn says anything, and then it replaces the respawn option.
Text MonsterOptions(const NetEntry& entry) {
  if (!On(entry.Respawn)) return Text();
  return On(entry.NoMonsters) ? Text("-NoMonSterS ") : Text("-ReSpaWn ");
}

// Spaces go, as the game's dialler wants the bare digits. Control bytes go too: a line end in a
// number read from VANTOR.CFG would split the batch line into a second command.
Text DiallableNumber(const NetEntry& entry) {
  const Text stored = PhoneNumberText(entry);
  Text digits;
  for (unsigned i = 0; i < stored.size(); ++i)
    if (stored[i] > ' ') digits.Append(stored[i]);
  return digits;
}

Text OptionWithNumber(const char* option, uint8_t value, uint8_t highest) {
  if (value < 1 || value > highest) return Text();
  return Text(option) + NumberToText(value) + " ";
}

// A new file every time, through a scratch file: a link left as vantorB.bat never makes the
// batch line land in whatever it leads to.
bool WriteWholeFile(const Text& name, const Text& line) {
  dos::ReplaceFile(name, GameDirectory + "vantorB.$$$", line.data(),
                   static_cast<uint16_t>(line.size()));
  return dos::IoResult() == 0;
}

void ShowBatchFailure() {
  SaveScreen(2);
  ShowMessageBox([] {
    WriteColourText(Text("     Sorry!  The batch file could not be written:") + Code(kLineEndCode) +
                    " " + GameDirectory + kBatchName + Code(kLineEndCode));
  });
  RestoreScreen(2);
}

}  // namespace

Text SerialBatchLine(const NetEntry& entry) {
  Text line = Text("SerSetUp -") + NumberToText(int32_t{entry.BaudRate} * 100) + " -Com" +
              NumberToText(entry.ComPort) + " ";
  line += OptionWithNumber("-SkiLL ", entry.Skill, 5);
  line += OptionWithNumber("-EPiSodE ", entry.Episode, 3);
  line += MonsterOptions(entry);
  if (On(entry.DeathMatch)) line += "-DeathMaTcH ";
  line += On(entry.CallPlayer) ? Text("-DiaL ") + DiallableNumber(entry) : Text("-AnsWer");
  return line;
}

Text WriteSerialBatch(const NetEntry& entry) {
  if (!WriteWholeFile(GameDirectory + kBatchName, SerialBatchLine(entry))) return Text();
  return kBatchName + Text::Char(kCarriageReturn);
}

bool StartSerialGame(const NetEntry& entry) {
  const Text command = WriteSerialBatch(entry);
  if (command.empty()) {
    ShowBatchFailure();
    return false;
  }
  HandOff(command);
  return true;
}
