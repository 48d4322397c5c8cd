#include "frontend/pwad_info.h"

#include "frontend/catalogue.h"
#include "platform/console.h"
#include "platform/dos_env.h"
#include "platform/dos_exec.h"
#include "screen/colour_codes.h"
#include "screen/colour_text.h"
#include "screen/screen_stack.h"
#include "screen/text_ops.h"
#include "state/config_record.h"
#include "state/front_end_state.h"
#include "state/game_state.h"

namespace {

constexpr uint8_t kInfoSlot = 2;
using colour_code::kBlack;
using colour_code::kLightGreen;
using colour_code::kLineEnd;
using colour_code::kMagenta;
using colour_code::kRed;

Text SelectedName() {
  return CatalogueAt(SelectedEntry).name;
}

bool ViewerFound() {
  return !dos::FSearch("LIST.COM", ".;" + dos::GetEnv("PATH")).empty();
}

void RunViewer(const Text& infoName) {
  SetBorder(0);
  dos::SwapVectors();
  dos::Exec(dos::GetEnv("COMSPEC"), "/C LIST " + infoName);
  dos::SwapVectors();
}

void WriteViewerMissing() {
  WriteColourText("     Because " + Code(kRed) + "LIST.COM " + Code(kBlack) +
                  "is required for this operation," + Code(kLineEnd) + " " + Code(kRed) +
                  "VANTOR " + Code(kBlack) + "cannot process your request, ergo it cannot" +
                  Code(kLineEnd) + " be found in your path!" + Code(kLineEnd));
}

void WriteInfoFileMissing(const Text& infoName) {
  WriteColourText("     Sorry!  The information file was not found for " + Code(kLineEnd) + " " +
                  Code(kMagenta) + SelectedName() + Code(kBlack) +
                  ".  The file that this program looks for" + Code(kLineEnd));
  WriteColourText(" is called " + infoName + Code(kLineEnd));
}

// An extended key is taken whole, so that its scan code is not read later as a typed letter.
void WaitForAnyKey() {
  if (crt::ReadKey() == 0) crt::ReadKey();
}

void ShowMessageBox(bool infoFound, bool viewerFound, const Text& infoName) {
  DrawSingleBox(10, 8, 70, 17, 0, 15);
  if (!viewerFound) WriteViewerMissing();
  if (!infoFound) WriteInfoFileMissing(infoName);
  WriteColourText(Code(kLineEnd) + Code(kLightGreen) + Code(kMagenta) +
                  "                      Press Any Key");
  WaitForAnyKey();
}

}  // namespace

Text InfoFileName() {
  Text name = SelectedName();
  int dot = name.FindChar('.');
  return GameDirectory + name.Copy(0, static_cast<unsigned>(dot + 1)) + "TXT";
}

void ShowPwadInfo() {
  SaveScreen(kInfoSlot);
  Text infoName = InfoFileName();
  bool infoFound = FileExists(infoName);
  bool viewerFound = ViewerFound();
  if (infoFound && viewerFound)
    RunViewer(infoName);
  else
    ShowMessageBox(infoFound, viewerFound, infoName);
  RestoreScreen(kInfoSlot);
  SetBorder(Config.Colours.ScreenBack);
}
