// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/colour_choice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/terminal/terminal_identity.h"
#include "platform/terminal/terminfo_colours.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace platform::terminal;

// Checks how a colour mode is settled from the environment, from a terminal's identity answer and
// from terminfo. The choice and identity tests run on literal strings, with a lambda in place of
// the terminfo lookup. The terminfo tests build compiled entries in memory, then parse them
// directly or write them into temporary directories to be found by name. The last test reads the
// installed entries instead, so its result depends on the system it runs on.
struct ChoiceCase {
  const char* name;
  // In order: the override, COLORTERM and TERM, with an empty string where there is none.
  ColourHints hints;
  std::optional<long> terminfo;
  std::optional<ColourMode> mode;  // nothing: the terminal is asked
};

// Eight colours from terminfo settle nothing, so a plain xterm is still asked, while 256 or more
// give the 256-colour palette. Even 16777216 does not give true colour, which takes COLORTERM or
// the override.
TEST(ColourChoice, TakesTheOverrideThenCOLORTERMThenTheTerminalType) {
  const ChoiceCase cases[] = {
      {"plain xterm", {"", "", "xterm"}, 8, std::nullopt},
      {"no TERM at all", {"", "", ""}, std::nullopt, std::nullopt},
      {"TERM ending in 256color",
       {"", "", "xterm-256color"},
       std::nullopt,
       ColourMode::kPalette256},
      {"terminfo with 256 colours", {"", "", "foot"}, 256, ColourMode::kPalette256},
      {"terminfo with direct colour", {"", "", "xterm-direct"}, 16777216, ColourMode::kPalette256},
      {"COLORTERM truecolor", {"", "truecolor", "xterm"}, 8, ColourMode::kTrueColour},
      {"COLORTERM 24bit", {"", "24bit", "xterm-256color"}, 256, ColourMode::kTrueColour},
      {"another COLORTERM says nothing", {"", "yes", "xterm"}, 8, std::nullopt},
      {"override 16 over an xterm", {"16", "", "xterm"}, 8, ColourMode::kAnsi16},
      {"override 16 over truecolor",
       {"16", "truecolor", "xterm-256color"},
       256,
       ColourMode::kAnsi16},
      {"override 256", {"256", "", "vt100"}, std::nullopt, ColourMode::kPalette256},
      {"override 24bit", {"24bit", "", "xterm"}, 8, ColourMode::kTrueColour},
      {"an unknown override is ignored",
       {"lots", "", "xterm-256color"},
       256,
       ColourMode::kPalette256},
  };
  for (const ChoiceCase& c : cases) {
    // Checks that the lookup is made for TERM's own value. The expectation runs only if the lookup
    // is called, so a case settled earlier may pass without it.
    const auto terminfo = [&](const std::string& term) {
      EXPECT_EQ(term, c.hints.term) << c.name;
      return c.terminfo;
    };
    EXPECT_EQ(ChooseColourMode(c.hints, terminfo), c.mode) << c.name;
  }
}

// The lowest patch number accepted is 354. The whole answer has to fit the form: a missing prefix,
// an unclosed bracket, a trailing character, a non-digit or a number too large for 32 bits is
// refused.
TEST(ColourChoice, TrustsOnlyAnXtermIdentityWithItsPatchNumber) {
  const std::pair<const char*, bool> cases[] = {
      {">|XTerm(379)", true},   {">|XTerm(354)", true},  {">|XTerm(353)", false},
      {">|XTerm()", false},     {">|XTerm(37x)", false}, {">|XTerm(379", false},
      {">|tmux 3.3a", false},   {"XTerm(379)", false},   {">|XTerm(99999999999)", false},
      {">|XTerm(379)x", false},
  };
  for (const auto& [answer, draws256] : cases)
    EXPECT_EQ(IdentityDraws256(answer), draws256) << answer;
}

// A compiled entry: header, names, booleans, numbers in 16 or 32 bits, an empty string table.
std::string CompiledEntry(unsigned magic, const std::string& names, unsigned booleans,
                          const std::vector<long>& numbers) {
  // Magic 0432 marks the legacy format with 16-bit numbers; 01036 marks 32-bit ones, which a count
  // of 16777216 needs.
  const unsigned width = magic == 0432 ? 2 : 4;
  std::string bytes;
  // Writes the low byte first whatever the host's byte order. Cutting to the size keeps negative
  // markers intact: -1 in two bytes is FF FF and -2 is FE FF.
  const auto put = [&](unsigned long value, unsigned size) {
    for (unsigned i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  // The header is six 16-bit fields. The size of the names counts their closing NUL, hence the +
  // 1, and the two zeros describe the empty string table.
  for (unsigned value : {magic, static_cast<unsigned>(names.size() + 1), booleans,
                         static_cast<unsigned>(numbers.size()), 0u, 0u})
    put(value, 2);
  bytes += names + '\0';
  bytes += std::string(booleans, '\1');
  // The numbers must start at an even offset. For "ab" with two booleans, 12 + 3 + 2 = 17 bytes,
  // so one byte of padding moves them to 18.
  if (bytes.size() % 2 != 0) bytes += '\0';
  for (long number : numbers) put(static_cast<unsigned long>(number), width);
  return bytes;
}

std::vector<long> NumbersWithColours(long colours) {
  // The colour count is the number at index 13; the others are -1, meaning absent, so a reader
  // using a wrong index finds no colours.
  std::vector<long> numbers(15, -1);
  numbers[13] = colours;
  return numbers;
}

struct EntryCase {
  const char* name;
  std::string entry;
  std::optional<long> colours;
};

// Thirteen numbers end at index 12, so the count is missing although every number there is 8. In
// the entry cut to 30 bytes the numbers start at offset 16 and the count would be at 42.
TEST(TerminfoColours, ReadsColoursFromBothCompiledFormats) {
  const EntryCase cases[] = {
      {"legacy, 256", CompiledEntry(0432, "x|x", 3, NumbersWithColours(256)), 256},
      {"legacy, odd names and booleans padded", CompiledEntry(0432, "ab", 2, NumbersWithColours(8)),
       8},
      {"extended numbers, direct colour",
       CompiledEntry(01036, "xd", 4, NumbersWithColours(16777216)), 16777216},
      {"colours absent", CompiledEntry(0432, "m", 1, NumbersWithColours(-1)), std::nullopt},
      {"colours cancelled", CompiledEntry(01036, "m", 1, NumbersWithColours(-2)), std::nullopt},
      {"too few numbers", CompiledEntry(0432, "m", 1, std::vector<long>(13, 8)), std::nullopt},
      {"cut short", CompiledEntry(0432, "m", 1, NumbersWithColours(256)).substr(0, 30),
       std::nullopt},
      {"not an entry", "#!/bin/sh\nexit 0\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const EntryCase& c : cases) EXPECT_EQ(CompiledEntryColours(c.entry), c.colours) << c.name;
}

// The letter m has the code 0x6d, so "mac" is found under "6d". The name "../e/evil" looked up
// below "m" would lead through "m/./../e/evil" to an entry that exists, so the empty result shows
// that such a name is refused.
TEST(TerminfoColours, FindsTheEntryUnderItsLetterOrItsHexCodeInTheFirstDirectoryThatHasIt) {
  testing_support::TempDir first, second;
  first.Write("m/mine", CompiledEntry(0432, "mine", 0, NumbersWithColours(88)));
  second.Write("m/mine", CompiledEntry(0432, "mine", 0, NumbersWithColours(256)));
  second.Write("6d/mac", CompiledEntry(0432, "mac", 0, NumbersWithColours(256)));
  second.Write("e/evil", CompiledEntry(0432, "evil", 0, NumbersWithColours(256)));
  const std::vector<std::string> directories = {first.path().string(), second.path().string()};
  EXPECT_EQ(TerminfoColours("mine", directories), 88);
  EXPECT_EQ(TerminfoColours("mac", directories), 256);
  EXPECT_EQ(TerminfoColours("missing", directories), std::nullopt);
  EXPECT_EQ(TerminfoColours("../e/evil", {(second.path() / "m").string()}), std::nullopt);
  EXPECT_EQ(TerminfoColours("", directories), std::nullopt);
  // A FIFO in an entry's place is passed over, never waited on.
  const std::string fifo = (first.path() / "f").string();
  // The directory has to exist before the FIFO can be made in it. The second directory holds no
  // such entry, so passing over the FIFO leaves nothing to find.
  mkdir(fifo.c_str(), 0700);
  mkfifo((fifo + "/fifo").c_str(), 0600);
  EXPECT_EQ(TerminfoColours("fifo", directories), std::nullopt);
}

TEST(TerminfoColours, ReadsTheSystemsOwnEntries) {
  // Debian's ncurses-base, which every system has, holds these two.
  EXPECT_EQ(TerminfoColours("xterm-256color", TerminfoDirectories()), 256);
  EXPECT_EQ(TerminfoColours("xterm", TerminfoDirectories()), 8);
}

}  // namespace
