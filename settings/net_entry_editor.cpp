// SPDX-License-Identifier: GPL-2.0-or-later
#include "settings/net_entry_editor.h"

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/glyph_text.h"
#include "screen/key_codes.h"
#include "screen/line_editor.h"
#include "screen/row_menu.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "screen/window_state.h"
#include "settings/key_legend.h"
#include "settings/net_summary.h"
#include "settings/net_tables.h"
#include "settings/pick_list.h"
#include "settings/serial_batch.h"
#include "settings/start_check.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_state.h"

namespace {

// Runs a nine-row form over one network entry. The row menu calls back to draw a value or change a
// field, and changes go straight into the entry in Config, so Esc closes the form without undoing
// them. The form keeps the screen beneath it in slot 2 and its pick lists use slot 3, so neither
// save overwrites the other. Closing with R goes on to the start check and the serial game.
constexpr uint8_t kFields = 9;
// The labels are 15 characters wide and this is the column of their last blank: a redrawn value
// begins with that blank, and its text stays at column 16.
constexpr uint8_t kValueColumn = 15;

// A field's number is also its row in the window and, less 1, its index in kLabels, so the order
// here must match the labels.
enum Field : uint8_t {
  kComPort = 1,
  kBaudRate,
  kDeathMatch,
  kCallPlayer,
  kPhoneNumber,
  kSkill,
  kEpisode,
  kRespawn,
  kNoMonsters,
};

const Text kLabels[] = {
    " ComPort     : ", " BaudRate    : ", " DeathMatch  : ", " Call Player : ", " Stored ##   : ",
    " Skill       : ", " Episode     : ", " Respawn     : ", " No Monsters : ",
};
static_assert(std::size(kLabels) == kFields);

const Text kLegend[3] = {" R    = Run Doom NOW", " Cr   = Edit", " Esc  = Done"};
constexpr Text kComPortItems[] = {"COM 1", "COM 2", "COM 3", "COM 4"};
static_assert(std::size(kComPortItems) == 4);

// Slot, legend box, list box, and whether the legend is drawn first. The inside of a list box
// needs a row for each item: rows 8 to 11 for the four ports, 10 to 15 for the six rates. The
// skill and episode lists overlap their legends, and false puts the legend on top.
constexpr PickListLayout kComPortList = {3, {45, 5, 61, 10}, {30, 7, 42, 12}, true};
constexpr PickListLayout kBaudRateList = {3, {49, 7, 65, 12}, {35, 9, 47, 16}, true};
constexpr PickListLayout kSkillList = {3, {49, 9, 65, 14}, {30, 6, 51, 12}, false};
constexpr PickListLayout kEpisodeList = {3, {54, 8, 70, 13}, {30, 6, 58, 10}, false};

constexpr ColourPair kHighlighted = {kBlack, kWhite};
constexpr ColourPair kNormal = {kWhite, kRed};

void SetEditorWindow() {
  // The inside of the frame that DrawEditor draws from 10, 7 to 67, 17: nine rows, one for each
  // field.
  crt::Window(11, 8, 66, 16);
}

Text BitsPerSecond(uint16_t hundreds) {
  // Widened before multiplying, as 1152 gives 115200, which does not fit 16 bits.
  return NumberToText(int32_t{hundreds} * 100);
}

// Meant for the four switch fields only; a field not tested for here ends up as NoMonsters.
uint8_t* SwitchOfField(NetEntry& entry, uint8_t field) {
  if (field == kDeathMatch) return &entry.DeathMatch;
  if (field == kCallPlayer) return &entry.CallPlayer;
  if (field == kRespawn) return &entry.Respawn;
  return &entry.NoMonsters;
}

Text FieldValue(NetEntry& entry, uint8_t field) {
  switch (field) {
    case kComPort:
      return NumberToText(entry.ComPort);
    case kBaudRate:
      return BitsPerSecond(entry.BaudRate);
    case kPhoneNumber:
      return PhoneNumberText(entry);
    case kSkill:
      return SkillName(entry.Skill);
    case kEpisode:
      return EpisodeName(entry.Episode);
    default:
      return YesNo(*SwitchOfField(entry, field) != 0);
  }
}

// The three leading blanks fall on columns 19 to 21 of the window. DrawValue's closing blank lands
// on column 19, so switching between Yes and No leaves the hint whole.
Text FieldHint(uint8_t field) {
  if (field == kDeathMatch) return Code(kYellowCode) + "   * No=CoOperative Game Play";
  if (field == kCallPlayer) return Code(kYellowCode) + "   * No=Wait For Other Player To Call";
  return Text();
}

// Labels yellow, values white on red; stored values are drawn as glyphs, never as codes.
void WriteFieldLines(NetEntry& entry) {
  for (uint8_t field = 1; field <= kFields; ++field) {
    WriteColourText(Code(kYellowCode) + kLabels[field - 1] + Code(kWhiteCode));
    WriteGlyphs(FieldValue(entry, field));
    WriteColourText(FieldHint(field));
    // A line end after the ninth field would scroll the nine-row window and lose the first.
    if (field < kFields) crt::WriteLn();
  }
}

void DrawValue(NetEntry& entry, uint8_t field, ColourPair colours) {
  crt::GotoXY(kValueColumn, field);
  SetColours(colours.fg, colours.bg);
  WriteGlyphs(Text(" ") + FieldValue(entry, field) + " ");
}

void EditPhoneNumber(NetEntry& entry) {
  crt::GotoXY(kValueColumn, kPhoneNumber);
  SetColours(kNormal.fg, kNormal.bg);
  // Moves the cursor to column 16, so that the input field opens exactly where the number is
  // shown.
  crt::Write(" ");
  Text number = PhoneNumberText(entry);
  int16_t aborted = 0;
  EditLine(crt::WhereX(), crt::WhereY(), kPhoneNumberCapacity, kYellow, kLightMagenta, number,
           aborted);
  // Esc leaves the stored bytes exactly as they were, an overlong length byte included.
  if (aborted == 0) SetPhoneNumber(entry, number);
}

// For fields that store a line number. The numbers are cut to the count of items because PickList
// pairs the two by index; after Esc the stored byte comes back unchanged.
uint8_t Picked(const PickListLayout& layout, std::span<const Text> items, uint8_t stored) {
  return static_cast<uint8_t>(
      PickList(layout, items, std::span(kLineNumbers).first(items.size()), stored));
}

void PickBaudRate(NetEntry& entry) {
  Text items[std::size(BaudRates)];
  for (unsigned i = 0; i < std::size(BaudRates); ++i) items[i] = BitsPerSecond(BaudRates[i]);
  entry.BaudRate = PickList(kBaudRateList, items, BaudRates, entry.BaudRate);
}

void ChangeField(NetEntry& entry, uint8_t field) {
  switch (field) {
    case kComPort:
      entry.ComPort = Picked(kComPortList, kComPortItems, entry.ComPort);
      break;
    case kBaudRate:
      PickBaudRate(entry);
      break;
    case kPhoneNumber:
      EditPhoneNumber(entry);
      break;
    case kSkill:
      entry.Skill = Picked(kSkillList, SkillNames, entry.Skill);
      break;
    case kEpisode:
      entry.Episode = Picked(kEpisodeList, EpisodeNames, entry.Episode);
      break;
    default: {
      // Any stored value but 0 counts as yes and becomes no.
      uint8_t& flag = *SwitchOfField(entry, field);
      flag = flag == 0 ? 1 : 0;
    }
  }
}

// The switches keep their hints behind them, so only the other fields clear their line.
bool ClearsLine(uint8_t field) {
  // Behind Respawn and No Monsters, on screen rows 15 and 16, stands the key legend from column
  // 30. Their values end at column 29, and clearing to the end of the line would wipe part of it.
  return field != kDeathMatch && field != kCallPlayer && field != kRespawn && field != kNoMonsters;
}

void EnterOnField(NetEntry& entry, uint8_t field) {
  ChangeField(entry, field);
  // A pick list's screen may come back from the off-screen copy, without the editor's window.
  SetEditorWindow();
  DrawValue(entry, field, kHighlighted);
  if (ClearsLine(field)) {
    // The clearing uses the current background, so the highlight must be switched off first.
    // Without it, 9600 written over 115200 would leave the old last digit at column 21.
    SetColours(kNormal.fg, kNormal.bg);
    crt::ClrEol();
  }
}

void DrawEditor(NetEntry& entry) {
  DrawSingleBox(10, 7, 67, 17, kBlack, kRed);
  WindowState editorWindow = nullptr;
  // DrawKeyLegend leaves the window on the legend, but the fields below must be written in the
  // editor's window.
  SaveWindowState(editorWindow);
  DrawKeyLegend({30, 15, 52, 20}, kLightGrey, kYellow, kLegend);
  RestoreWindowState(editorWindow);
  SetColours(kYellow, kRed);
  // Kept from DOS: drawing the editor mends a stored skill or episode of 0 in the record itself,
  // so the entry keeps 1 even when the editor is left with Esc.
  if (entry.Skill < 1) entry.Skill = 1;
  if (entry.Episode < 1) entry.Episode = 1;
  // Comes after the mending, because EpisodeName gives an empty text for 0.
  WriteFieldLines(entry);
}

// Closed by Esc, "R" or "r".
RowMenu EditorMenu(NetEntry& entry) {
  // The functions hold a reference to the entry, so it must outlive the menu; the entries in
  // Config do.
  return {
      kFields,
      [&entry](uint8_t field, bool highlighted) {
        DrawValue(entry, field, highlighted ? kHighlighted : kNormal);
      },
      [&entry](uint8_t field) { EnterOnField(entry, field); },
      [](uint8_t key) { return key == kEscKey || key == 'R' || key == 'r'; },
  };
}

}  // namespace

bool NetEntryEditor(uint8_t number) {
  if (number < 1 || number > 5) return false;
  NetEntry& entry = Config.NetEntries[number - 1];
  ShowMarkedSummary(number, kYellow);
  // Taken after the marker has moved, so the restored screen already shows it on this entry.
  SaveScreen(2);
  DrawEditor(entry);
  const uint8_t closingKey = RunRowMenu(EditorMenu(entry));
  RestoreScreen(2);
  // The restored screen holds the yellow summary with the old values; this redraws it in white
  // with the edited ones.
  ShowMarkedSummary(number, kWhite);
  // Evaluated left to right: Esc asks nothing, and the game is started only once ConfirmStart
  // agrees.
  return closingKey != kEscKey && ConfirmStart(false) && StartSerialGame(entry);
}
