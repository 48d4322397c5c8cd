#include "platform/drive/dos_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
       {{"eviternity.wad", "EVITER~1.WAD"}, {"eviternity.txt", "EVITER~1.TXT"}}},
      {"first in byte order keeps a claimed name",
       {"doom.wad", "DOOM.WAD"},
       {{"DOOM.WAD", "DOOM.WAD"}, {"doom.wad", "DOOM~1.WAD"}}},
      {"ranked by host base",
       {"longname2.wad", "longname1.wad"},
       {{"longname1.wad", "LONGNA~1.WAD"}, {"longname2.wad", "LONGNA~2.WAD"}}},
      {"an existing DOS name is skipped",
       {"eviternity.wad", "EVITER~1.WAD"},
       {{"EVITER~1.WAD", "EVITER~1.WAD"}, {"eviternity.wad", "EVITER~2.WAD"}}},
      {"hidden dot-file loses its leading dot", {".bashrc"}, {{".bashrc", "BASHRC~1"}}},
      {"last dot splits, further dots become _", {"a.b.c"}, {{"a.b.c", "A_B~1.C"}}},
      {"space becomes _", {"my file.wad"}, {{"my file.wad", "MY_FIL~1.WAD"}}},
      {"extension cut to three", {"x.wadx"}, {{"x.wadx", "X~1.WAD"}}},
      {"non-ASCII bytes become _", {"caf\xc3\xa9.txt"}, {{"caf\xc3\xa9.txt", "CAF__~1.TXT"}}},
      {"control character becomes _", {"a\tb"}, {{"a\tb", "A_B~1"}}},
      {"quote becomes _", {"say\"hi\".txt"}, {{"say\"hi\".txt", "SAY_HI~1.TXT"}}},
      {"name of dots only", {"..."}, {{"...", "_~1"}}},
      {"trailing dot", {"foo."}, {{"foo.", "FOO~1"}}},
      {"base too long is cut", {"abcdefghi"}, {{"abcdefghi", "ABCDEF~1"}}},
      {"extensions that cut alike get numbers of their own",
       {"x y.wadx", "x y.wady"},
       {{"x y.wadx", "X_Y~1.WAD"}, {"x y.wady", "X_Y~2.WAD"}}},
  };
}

TEST(DosNames, AliasTable) {
  for (const AliasCase& c : AliasCases()) {
    std::vector<std::string> names = AssignDosNames(c.hostNames);
    for (size_t i = 0; i < c.hostNames.size(); ++i)
      EXPECT_EQ(names[i], c.expected.at(c.hostNames[i])) << c.what << ": " << c.hostNames[i];
  }
}

TEST(DosNames, TenthAliasTakesACharacterOffTheBase) {
  std::vector<std::string> hosts;
  for (int i = 1; i <= 10; ++i) hosts.push_back("longname" + std::to_string(i + 10) + ".wad");
  std::vector<std::string> names = AssignDosNames(hosts);
  EXPECT_EQ(names[0], "LONGNA~1.WAD");
  EXPECT_EQ(names[8], "LONGNA~9.WAD");
  EXPECT_EQ(names[9], "LONGN~10.WAD");
}

// Cutting the base for a two-digit number can make two groups' aliases meet; the group whose
// key sorts first keeps the alias and the other skips to its next number.
TEST(DosNames, GroupsWhoseCutBasesMeetAtTenDoNotClash) {
  std::vector<std::string> hosts;
  for (int i = 10; i < 20; ++i) hosts.push_back("abcdefgh" + std::to_string(i) + ".wad");
  for (unsigned mask = 0; mask < 10; ++mask) {  // ten spellings of one base, one group
    std::string base = "abcde";
    for (unsigned bit = 0; bit < 5; ++bit)
      if (mask & (1u << bit)) base[bit] = static_cast<char>(base[bit] - 'a' + 'A');
    hosts.push_back(base + ".wadx");
  }
  std::vector<std::string> names = AssignDosNames(hosts);
  EXPECT_EQ(names[8], "ABCDEF~9.WAD");
  EXPECT_EQ(names[9], "ABCDE~11.WAD");
  EXPECT_EQ(std::count(names.begin(), names.end(), "ABCDE~10.WAD"), 1);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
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
