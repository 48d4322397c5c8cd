// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The command tails the stub builds, shared by the test of the tail and the test of the built
// stub so that both hold it to the same cases.
#include <string>
#include <vector>

namespace stub_testing {

struct TailCase {
  const char* name;
  std::vector<std::string> slots;  // the names in slots 1, 2, ... (empty leaves a slot empty)
  std::string stubTail;
  std::string expected;
};

inline const std::vector<TailCase>& TailCases() {
  static const std::vector<TailCase> cases = {
      {"names in slots 1 and 2, no arguments",
       {"A.WAD", "DOOM2X.WAD"},
       "",
       "/C Doom_O -file A.WAD        DOOM2X.WAD "},
      {"slot 1 empty", {"", "B.WAD"}, "", "/C Doom_O -file B.WAD "},
      {"all empty with arguments", {}, "-warp 1 1", "/C Doom_O -warp 1 1"},
      {"tabs and runs of spaces",
       {"C.WAD"},
       "  -skill\t\t4   -nomusic \t",
       "/C Doom_O -file C.WAD -skill 4 -nomusic"},
      {"case kept", {"mywad.wad"}, "-SkiLL 3", "/C Doom_O -file mywad.wad -SkiLL 3"},
      {"tabs and runs of spaces, case kept",
       {"c.wad"},
       " -SkiLL\t\t4    -nomusic ",
       "/C Doom_O -file c.wad -SkiLL 4 -nomusic"},
      {"control characters separate arguments",
       {"D.WAD"},
       "-a\x01-b\x1f\r\n-c",
       "/C Doom_O -file D.WAD -a -b -c"},
      {"a twelve-character name keeps its separator",
       {"ABCDEFGH.WAD", "E.WAD"},
       "",
       "/C Doom_O -file ABCDEFGH.WAD E.WAD "},
      {"odd bytes in the field",
       {"\x01\x7f\xff", "", "", "", "", "", "", "", "LAST.WAD"},
       "",
       "/C Doom_O -file \x01\x7f\xff" + std::string(10 + 13 * 7, ' ') + "LAST.WAD "},
      {"nothing at all", {}, "", "/C Doom_O "},
  };
  return cases;
}

}  // namespace stub_testing
