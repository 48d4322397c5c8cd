// SPDX-License-Identifier: GPL-2.0-or-later
#include "state/map_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "state/map_titles.h"

namespace {

// Checks the line shown for a map: its name, a title where some text supplies one, and the WAD
// that holds it. Wad builds a slot that counts as found and read, WithTexts adds the four texts a
// title can come from, and the first test hands lists of such slots to MapLine. The second test
// calls the title searches directly with text that breaks off.
SlotWad Wad(const char* name, std::vector<std::string> maps) {
  SlotWad wad;
  wad.name = name;
  wad.found = true;
  wad.read = WadRead::kRead;
  wad.maps = std::move(maps);
  return wad;
}

SlotWad WithTexts(SlotWad wad, std::string umapinfo, std::string mapinfo, std::string zmapinfo,
                  std::string dehacked) {
  wad.umapinfo = std::move(umapinfo);
  wad.mapinfo = std::move(mapinfo);
  wad.zmapinfo = std::move(zmapinfo);
  wad.dehacked = std::move(dehacked);
  return wad;
}

struct LineCase {
  const char* name;
  std::vector<SlotWad> wads;
  GameKind kind;
  std::string line;  // for column 1, row 7
};

// The UMAPINFO, MAPINFO and ZMAPINFO cases carry the BEX strings too, so the expected line shows
// which source wins. A title must come from the slot that supplies the map: LATER.WAD holds MAP07
// without texts, and the title in the earlier SUNLUST.WAD is not borrowed.
TEST(MapLineTest, TheLastHolderNamesTheMapAndItsTitle) {
  const GameKind doom2{true, 3, "DOOM2.WAD"}, tnt{true, 3, "TNT.WAD"};
  const GameKind plutonia{true, 3, "PLUTONIA.WAD"}, doom{false, 3, "DOOM.WAD"};
  const SlotWad sunlust = Wad("SUNLUST.WAD", {"MAP07"});
  // A search that read comments would answer No, and one that took the first entry would answer
  // Six. Keywords and map names match in either letter case.
  const std::string umapinfo =
      "// a comment naming map MAP07 levelname = \"No\"\n"
      "MAP MAP06 { levelname = \"Six\" }\n"
      "map map07 {\n  next = \"MAP08\"\n  LevelName = \"Dead Simple\"\n}\n";
  // HUSTR_7 under [CODEPTR] must not count. The backslash joins the next line without its
  // indentation, giving "Computer Station" with one space.
  const std::string bex =
      "Patch File for DeHackEd v3.0\n[CODEPTR]\nHUSTR_7 = not strings\n"
      "[STRINGS]\nHUSTR_6 = level 6: six\nHUSTR_7 = level 7: dead simple\n"
      "PHUSTR_7 = level 7: prison\nTHUSTR_7 = level 7: caughtyard\n"
      "HUSTR_E1M7 = E1M7: Computer \\\n   Station\n";
  const LineCase cases[] = {
      {"UMAPINFO",
       {WithTexts(sunlust, umapinfo, "", "", bex)},
       doom2,
       "MAP07 Dead Simple (SUNLUST.WAD)"},
      {"MAPINFO",
       {WithTexts(sunlust, "", "; map MAP07 \"commented\"\nmap MAP07 \"Simple Dead\" 7\n", "",
                  bex)},
       doom2,
       "MAP07 Simple Dead (SUNLUST.WAD)"},
      {"MAPINFO lookup gives way to ZMAPINFO",
       {WithTexts(sunlust, "", "map MAP07 lookup \"HUSTR_7\"\n",
                  "map MAP07 \"Zed\" { next = \"MAP08\" }\n", bex)},
       doom2,
       "MAP07 Zed (SUNLUST.WAD)"},
      {"BEX strings",
       {WithTexts(sunlust, "", "", "", bex)},
       doom2,
       "MAP07 level 7: dead simple (SUNLUST.WAD)"},
      {"BEX strings of Plutonia",
       {WithTexts(sunlust, "", "", "", bex)},
       plutonia,
       "MAP07 level 7: prison (SUNLUST.WAD)"},
      {"BEX strings of TNT",
       {WithTexts(sunlust, "", "", "", bex)},
       tnt,
       "MAP07 level 7: caughtyard (SUNLUST.WAD)"},
      {"BEX strings of an episode, over two lines",
       {WithTexts(Wad("E1.WAD", {"E1M7"}), "", "", "", bex)},
       doom,
       "E1M7 E1M7: Computer Station (E1.WAD)"},
      {"no title", {sunlust}, doom2, "MAP07 (SUNLUST.WAD)"},
      {"a vanilla DEH Text block is no title",
       {WithTexts(sunlust, "", "", "", "Text 13 11\nlevel 7: dead simpleDEAD SIMPLE\n")},
       doom2,
       "MAP07 (SUNLUST.WAD)"},
      {"the last slot holding the map",
       {WithTexts(sunlust, umapinfo, "", "", ""), Wad("LATER.WAD", {"MAP07"}),
        Wad("OTHER.WAD", {"MAP08"})},
       doom2,
       "MAP07 (LATER.WAD)"},
      {"no slot holds it", {Wad("OTHER.WAD", {"MAP08", "E1M7"})}, doom2, ""},
      {"an episode map in a numbered game", {Wad("E1.WAD", {"E1M7"})}, doom2, ""},
  };
  // Column 1, row 7 is MAP07 for the kinds that begin with true and E1M7 for doom, so E1.WAD alone
  // gives doom2 an empty line.
  for (const LineCase& c : cases) {
    EXPECT_EQ(ToString(MapLine(c.wads, c.kind, 1, 7)), c.line) << c.name;
  }
}

TEST(MapTitlesTest, BrokenTextEndsTheSearchQuietly) {
  // None of these texts contains MAP08 or HUSTR_6, so a search has to run into the broken end and
  // still return an empty title.
  const std::string cases[] = {
      "map MAP07 { levelname = \"never closed",
      "map",
      "map MAP07",
      "map MAP07 {",
      "/* open",
      "map MAP07 { levelname = }",
      std::string(70000, '{'),
      "[STRINGS]\nHUSTR_7 = \\",
  };
  for (const std::string& text : cases) {
    // Cut to 40 characters so that the 70000 braces do not flood a failure message.
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(UmapinfoTitle(text, "MAP08"), "");
    EXPECT_EQ(MapinfoTitle(text, "MAP08"), "");
    EXPECT_EQ(BexTitle(text, "HUSTR_6"), "");
  }
  // A quoted title cut off by the end of the text keeps what was there.
  EXPECT_EQ(UmapinfoTitle("map MAP07 { levelname = \"never closed", "MAP07"), "never closed");
  EXPECT_EQ(BexTitle("[STRINGS]\nHUSTR_7 = \\", "HUSTR_7"), "");
}

}  // namespace
