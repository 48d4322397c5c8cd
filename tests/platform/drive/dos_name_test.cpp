// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/drive/dos_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::drive::AssignDosNames;

struct AliasCase {
  const char* what;
  std::vector<std::string> hostNames;
  std::map<std::string, std::string> expected;  // host name -> DOS name
};

std::vector<AliasCase> AliasCases() {
  return {
      {"valid name upper-cased", {"mywad.wad"}, {{"mywad.wad", "MYWAD.WAD"}}},
      {"a PWAD and its information file share their base",
       {"eviternity.wad", "eviternity.txt"},
       {{"eviternity.wad", "EVIT~ELQ.WAD"}, {"eviternity.txt", "EVIT~ELQ.TXT"}}},
      {"host bases that share a start differ in their hash",
       {"longname2.wad", "longname1.wad"},
       {{"longname1.wad", "LONG~WSR.WAD"}, {"longname2.wad", "LONG~YTA.WAD"}}},
      {"a valid name keeps its DOS name over an alias",
       {"eviternity.wad", "EVIT~ELQ.WAD"},
       {{"EVIT~ELQ.WAD", "EVIT~ELQ.WAD"}, {"eviternity.wad", "EVIT~49R.WAD"}}},
      {"hidden dot-file loses its leading dot", {".bashrc"}, {{".bashrc", "BASH~Z7G"}}},
      {"last dot splits, further dots become _", {"a.b.c"}, {{"a.b.c", "A_B~25O.C"}}},
      {"space becomes _", {"my file.wad"}, {{"my file.wad", "MY_F~RXR.WAD"}}},
      {"extension cut to three", {"x.wadx"}, {{"x.wadx", "X~64N.WAD"}}},
      {"non-ASCII bytes become _", {"caf\xc3\xa9.txt"}, {{"caf\xc3\xa9.txt", "CAF_~4ZT.TXT"}}},
      {"control character becomes _", {"a\tb"}, {{"a\tb", "A_B~5JB"}}},
      {"quote becomes _", {"say\"hi\".txt"}, {{"say\"hi\".txt", "SAY_~BQ9.TXT"}}},
      {"name of dots only", {"..."}, {{"...", "_~X45"}}},
      {"trailing dot", {"foo."}, {{"foo.", "FOO~LDJ"}}},
      {"base too long is cut", {"abcdefghi"}, {{"abcdefghi", "ABCD~B0S"}}},
      {"extensions of one host base that cut alike: the later moves",
       {"x y.wadx", "x y.wady"},
       {{"x y.wadx", "X_Y~Q2C.WAD"}, {"x y.wady", "X_Y~VRD.WAD"}}},
      {"names that differ in a leading dot: the later moves",
       {".long name", "long name"},
       {{".long name", "LONG~ASI"}, {"long name", "LONG~T07"}}},
  };
}

TEST(DosNames, AliasTable) {
  for (const AliasCase& c : AliasCases()) {
    std::vector<std::string> names = AssignDosNames(c.hostNames);
    for (size_t i = 0; i < c.hostNames.size(); ++i)
      EXPECT_EQ(names[i], c.expected.at(c.hostNames[i])) << c.what << ": " << c.hostNames[i];
  }
}

// Where host names differ only in letter case, the exact upper-case one keeps the DOS name,
// then the exact lower-case one, then the first in byte order; each other gets an alias of
// its own.
TEST(DosNames, CaseClashTable) {
  struct Case {
    std::vector<std::string> hostNames;
    std::string keeper;
  };
  const Case cases[] = {
      {{"doom.wad", "DOOM.WAD"}, "DOOM.WAD"},
      {{"Doom.wad", "doom.wad", "DOOM.WAD", "dOOM.WAD"}, "DOOM.WAD"},
      {{"Doom.wad", "doom.wad", "dOOM.WAD"}, "doom.wad"},
      {{"dOOM.WAD", "Doom.wad"}, "Doom.wad"},
      {{"doom.WAD", "DOOM.wad"}, "DOOM.wad"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names = AssignDosNames(c.hostNames);
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size()) << c.keeper;
    for (size_t i = 0; i < names.size(); ++i) {
      bool keeps = c.hostNames[i] == c.keeper;
      EXPECT_EQ(names[i] == "DOOM.WAD", keeps) << c.keeper << ": " << c.hostNames[i];
      EXPECT_TRUE(keeps || names[i].starts_with("DOOM~")) << c.hostNames[i] << " " << names[i];
    }
  }
}

// Entries arrive in and leave the directory of a slot's PWAD one at a time, on a file system
// that keeps no birth times: the slot's alias stays unless a host base that sorts before it
// claims the same alias, or a host file named as that alias arrives.
TEST(DosNames, SlotAliasThroughArrivalsAndDepartures) {
  struct Step {
    const char* what;
    bool arrives;
    std::string hostName;
    std::string slotAlias;
    std::string infoAlias;  // of eviternity.txt, once it has arrived
  };
  // "eviternit14251" and "eviternity z70423" have the slot's plain alias base EVIT~ELQ; the
  // first sorts before "eviternity", the second after.
  const Step steps[] = {
      {"a longer name with the same start", true, "Eviternity2.wad", "EVIT~ELQ.WAD", ""},
      {"its information file", true, "eviternity.txt", "EVIT~ELQ.WAD", "EVIT~ELQ.TXT"},
      {"a clash that sorts after", true, "eviternity z70423.wad", "EVIT~ELQ.WAD", "EVIT~ELQ.TXT"},
      {"many names of one start", true, "", "EVIT~ELQ.WAD", "EVIT~ELQ.TXT"},
      {"the longer name leaves", false, "Eviternity2.wad", "EVIT~ELQ.WAD", "EVIT~ELQ.TXT"},
      {"a clash that sorts before", true, "eviternit14251.wad", "EVIT~49R.WAD", "EVIT~49R.TXT"},
      {"the clash leaves again", false, "eviternit14251.wad", "EVIT~ELQ.WAD", "EVIT~ELQ.TXT"},
      // Only the entry whose name the file takes moves; its information file stays.
      {"a host file named as the alias", true, "EVIT~ELQ.WAD", "EVIT~49R.WAD", "EVIT~ELQ.TXT"},
      {"that file leaves", false, "EVIT~ELQ.WAD", "EVIT~ELQ.WAD", "EVIT~ELQ.TXT"},
  };
  std::set<std::string> directory = {"eviternity.wad"};
  for (const Step& step : steps) {
    if (step.hostName.empty()) {
      for (int i = 0; i < 3000; ++i)
        directory.insert("eviternity copy " + std::to_string(i) + ".wad");
    } else if (step.arrives) {
      directory.insert(step.hostName);
    } else {
      directory.erase(step.hostName);
    }
    std::vector<std::string> hosts(directory.begin(), directory.end());
    std::vector<std::string> names = AssignDosNames(hosts);
    auto slot = std::find(hosts.begin(), hosts.end(), "eviternity.wad") - hosts.begin();
    EXPECT_EQ(names[slot], step.slotAlias) << step.what;
    auto info = std::find(hosts.begin(), hosts.end(), "eviternity.txt");
    if (info != hosts.end()) {
      EXPECT_EQ(names[info - hosts.begin()], step.infoAlias) << step.what;
    }
  }
}

// Two host bases that claim one alias: the base whose oldest entry came first keeps it, so a
// newcomer never takes a slot's alias, whether it sorts before or after the slot's name; byte
// order settles equal and missing birth times. "evitaajfaf" sorts before "eviternity" and
// "eviternity z70423" after; all three ask for EVIT~ELQ.
TEST(DosNames, TheBaseThereLongerKeepsItsAlias) {
  struct Case {
    const char* what;
    std::map<std::string, std::optional<int64_t>> births;  // host name -> birth time
    std::map<std::string, std::string> expected;           // host name -> DOS name
  };
  const Case cases[] = {
      {"a newcomer that sorts before",
       {{"eviternity.wad", 10}, {"eviternity.txt", 11}, {"evitaajfaf.wad", 20}},
       {{"eviternity.wad", "EVIT~ELQ.WAD"},
        {"eviternity.txt", "EVIT~ELQ.TXT"},
        {"evitaajfaf.wad", "EVIT~AEL.WAD"}}},
      {"a newcomer that sorts after",
       {{"eviternity.wad", 10}, {"eviternity z70423.wad", 20}},
       {{"eviternity.wad", "EVIT~ELQ.WAD"}, {"eviternity z70423.wad", "EVIT~GHF.WAD"}}},
      {"the information file came after the newcomer: the base's oldest entry counts",
       {{"eviternity.wad", 10}, {"evitaajfaf.wad", 20}, {"eviternity.txt", 30}},
       {{"eviternity.wad", "EVIT~ELQ.WAD"},
        {"eviternity.txt", "EVIT~ELQ.TXT"},
        {"evitaajfaf.wad", "EVIT~AEL.WAD"}}},
      {"the name sorting before was there first",
       {{"evitaajfaf.wad", 10}, {"eviternity.wad", 20}},
       {{"evitaajfaf.wad", "EVIT~ELQ.WAD"}, {"eviternity.wad", "EVIT~49R.WAD"}}},
      {"born together: byte order",
       {{"eviternity.wad", 10}, {"evitaajfaf.wad", 10}},
       {{"evitaajfaf.wad", "EVIT~ELQ.WAD"}, {"eviternity.wad", "EVIT~49R.WAD"}}},
      {"no birth times: byte order",
       {{"eviternity.wad", {}}, {"evitaajfaf.wad", {}}},
       {{"evitaajfaf.wad", "EVIT~ELQ.WAD"}, {"eviternity.wad", "EVIT~49R.WAD"}}},
      {"a base without a birth time counts as the newest",
       {{"evitaajfaf.wad", {}}, {"eviternity.wad", 20}},
       {{"eviternity.wad", "EVIT~ELQ.WAD"}, {"evitaajfaf.wad", "EVIT~AEL.WAD"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> hosts;
    for (const auto& [name, birth] : c.births) hosts.push_back(name);
    std::vector<std::string> names =
        AssignDosNames(hosts, [&](uint32_t entry) { return c.births.at(hosts[entry]); });
    for (size_t i = 0; i < hosts.size(); ++i)
      EXPECT_EQ(names[i], c.expected.at(hosts[i])) << c.what << ": " << hosts[i];
  }
}

TEST(DosNames, AnAliasAloneIsItsPlainForm) {
  for (const AliasCase& c : AliasCases())
    EXPECT_EQ(platform::drive::SingleDosName(c.hostNames[0]), AssignDosNames({c.hostNames[0]})[0])
        << c.what;
}

// More host bases of one start and extension than the first form of alias has values: the
// later forms give a character of the start to another digit, and every name stays distinct.
TEST(DosNames, HundredThousandOfOneStartStayDistinctAndValid) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 100000; ++i) hosts.push_back("entry number " + std::to_string(i) + ".wad");
  std::vector<std::string> names = AssignDosNames(hosts);
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  size_t secondForm = 0;
  for (const std::string& name : names) {
    EXPECT_TRUE(platform::drive::IsValidDosName(name)) << name;
    secondForm += name.starts_with("ENT~") ? 1 : 0;
  }
  EXPECT_EQ(secondForm, 100000u - 46656u);  // the first form has given every value
}

TEST(DosNames, DoNotDependOnTheOrderTheHostGivesThem) {
  std::vector<std::string> hosts = {"b file.wad", "a file.wad", "A FILE.WAD", "c.txt", "C.TXT"};
  std::vector<std::string> first = AssignDosNames(hosts);
  std::map<std::string, std::string> expected;
  for (size_t i = 0; i < hosts.size(); ++i) expected[hosts[i]] = first[i];
  std::reverse(hosts.begin(), hosts.end());
  std::vector<std::string> second = AssignDosNames(hosts);
  for (size_t i = 0; i < hosts.size(); ++i) EXPECT_EQ(second[i], expected[hosts[i]]) << hosts[i];
}

TEST(DosNames, HundredsSharingAPrefixStayDistinctAndValid) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 20000; ++i) hosts.push_back("shared prefix " + std::to_string(i) + ".wad");
  hosts.push_back("SHARED~1.WAD");
  std::vector<std::string> names = AssignDosNames(hosts);
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  for (const std::string& name : names) EXPECT_TRUE(platform::drive::IsValidDosName(name)) << name;
}

struct ValidityCase {
  const char* name;
  bool valid;
};

TEST(DosNames, ValidityTable) {
  const ValidityCase cases[] = {
      {"DOOM.WAD", true},
      {"doom.wad", true},
      {"A", true},
      {"ABCDEFGH.ABC", true},
      {"ABCDEFGHI", false},
      {"A.ABCD", false},
      {"A.B.C", false},
      {".A", false},
      {"A.", false},
      {"", false},
      {"A B", false},
      {"A+B", false},
      {"~1!#$%&'.()-", true},
      {"(@^_`{}).~-!", true},
      {"caf\xc3\xa9", false},
      {"A*", false},
  };
  for (const ValidityCase& c : cases)
    EXPECT_EQ(platform::drive::IsValidDosName(c.name), c.valid) << c.name;
}

}  // namespace
