// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontend/pwad_info.h"

#include "frontend/catalogue.h"
#include "platform/console.h"
#include "platform/dos_env.h"
#include "platform/dos_exec.h"
#include "screen/boxes.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/colours.h"
#include "screen/file_exists.h"
#include "screen/message_box.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "screen/video_services.h"
#include "state/config_record.h"
#include "state/front_end_state.h"

namespace {

constexpr uint8_t kInfoSlot = 2;

Text SelectedName() {
  return CatalogueAt(SelectedEntry).name;
}

bool ViewerFound() {
  // Looks in the current directory before the PATH; an empty result means not found.
  return !dos::FSearch("LIST.COM", ".;" + dos::GetEnv("PATH")).empty();
}

void RunViewer(const Text& infoName) {
  SetBorder(kBlack);
  // The two SwapVectors calls belong together around Exec: the second undoes the first.
  dos::SwapVectors();
  // /C makes the command interpreter run this one command and then end, which brings control back
  // here.
  dos::Exec(dos::GetEnv("COMSPEC"), "/C LIST " + infoName);
  dos::SwapVectors();
}

void WriteViewerMissing() {
  WriteColourText("     Because " + Code(kRedCode) + "LIST.COM " + Code(kBlackCode) +
                  "is required for this operation," + Code(kLineEndCode) + " " + Code(kRedCode) +
                  "VANTOR " + Code(kBlackCode) + "cannot process your request, ergo it cannot" +
                  Code(kLineEndCode) + " be found in your path!" + Code(kLineEndCode));
}

void WriteInfoFileMissing(const Text& infoName) {
  WriteColourText("     Sorry!  The information file was not found for " + Code(kLineEndCode) +
                  " " + Code(kMagentaCode) + SelectedName() + Code(kBlackCode) +
                  ".  The file that this program looks for" + Code(kLineEndCode));
  WriteColourText(" is called " + infoName + Code(kLineEndCode));
}

void TellWhatIsMissing(bool infoFound, bool viewerFound, const Text& infoName) {
  // Both messages may appear in one box, the one about the viewer first.
  ShowMessageBox([&] {
    if (!viewerFound) WriteViewerMissing();
    if (!infoFound) WriteInfoFileMissing(infoName);
  });
}

}  // namespace

Text InfoFileName() {
  Text name = SelectedName();
  int dot = name.FindChar('.');
  // For "MAPS.WAD" the dot is at index 4, so five characters are kept and the name becomes
  // "MAPS.TXT".
  return GameDirectory + name.Copy(0, static_cast<unsigned>(dot + 1)) + "TXT";
}

void ShowPwadInfo() {
  // Saved before the viewer or the box draws over the screen; the restore below must name the same
  // slot.
  SaveScreen(kInfoSlot);
  Text infoName = InfoFileName();
  bool infoFound = FileExists(infoName);
  // Looked up even when the information file is missing, so that the box can name everything that
  // is lacking at once.
  bool viewerFound = ViewerFound();
  if (infoFound && viewerFound)
    RunViewer(infoName);
  else
    TellWhatIsMissing(infoFound, viewerFound, infoName);
  RestoreScreen(kInfoSlot);
  // RunViewer turned the border black, so the configured colour is set again.
  SetBorder(Config.Colours.ScreenBack);
}
