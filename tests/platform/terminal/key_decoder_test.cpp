// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::terminal::KeyDecoder;
using Millis = KeyDecoder::Millis;

// Bytes arriving together at one moment.
struct Burst {
  std::string bytes;
  // Milliseconds on the case's own clock; the bursts of a case are listed in rising order.
  int atMs = 0;
};

// A key is a scan code in the high byte and a character in the low one. Keys without a character
// have a zero low byte, as Up is 0x4800; characters without a key have a zero high byte, as
// 0x0082.
struct Case {
  const char* name;
  std::vector<Burst> input;
  std::vector<uint16_t> keys;
};

// Feeds the bursts, then lets a long pause pass so that nothing stays pending.
std::vector<uint16_t> Decode(const std::vector<Burst>& input) {
  KeyDecoder decoder;
  std::vector<uint16_t> keys;
  int last = 0;
  for (const Burst& burst : input) {
    // Time has to pass before the new bytes are fed. With Esc at 0 and x at 60, this call releases
    // the Esc as a key; fed first, the x would join it as Alt-X.
    decoder.Settle(Millis(burst.atMs));
    for (char byte : burst.bytes) decoder.Feed(static_cast<uint8_t>(byte), Millis(burst.atMs));
    while (auto key = decoder.Take()) keys.push_back(*key);
    last = burst.atMs;
  }
  // A second is well beyond the decoder's 50 ms pause, so a last lone Esc comes out and an
  // unfinished sequence is dropped.
  decoder.Settle(Millis(last + 1000));
  while (auto key = decoder.Take()) keys.push_back(*key);
  // A deadline left here would mean that the decoder still holds bytes after the long pause.
  EXPECT_FALSE(decoder.Deadline().has_value());
  return keys;
}

constexpr uint16_t kUp = 0x4800, kDown = 0x5000, kLeft = 0x4B00, kRight = 0x4D00;
constexpr uint16_t kHome = 0x4700, kEnd = 0x4F00, kPgUp = 0x4900, kPgDn = 0x5100;
constexpr uint16_t kIns = 0x5200, kDel = 0x5300, kEsc = 0x011B, kEnter = 0x1C0D;
constexpr uint16_t kAltP = 0x1900, kAltX = 0x2D00;
// F1 to F10 have consecutive scan codes, 0x3A + n, so F(10) is 0x4400. F11 and F12 do not follow
// on from them and are given outright.
constexpr uint16_t F(unsigned n) {
  return n == 11 ? 0x8500 : n == 12 ? 0x8600 : static_cast<uint16_t>((0x3A + n) << 8);
}

// Some literals are split after an escape because a hex escape takes every hex digit that follows:
// Esc and c in one literal would read as the single value 0x1bc. In the modified-key forms the
// modifier is 1 plus its bits, so 3 is Alt, 4 Shift and Alt, 5 Ctrl and 9 Meta; 27;3;110 is
// therefore Alt with n, 0x3100. Esc P is a key when it stands alone or a letter follows, but opens
// a string before a digit. An empty key list means that the input vanishes.
const Case kCases[] = {
    {"letters and digits carry their key's scan code",
     {{"aZ1 "}},
     {0x1E61, 0x2C5A, 0x0231, 0x3920}},
    {"Enter, Tab and both Backspaces", {{"\r\t\x7f\b"}}, {kEnter, 0x0F09, 0x0E08, 0x0E08}},
    {"Ctrl-C and Ctrl-Z are keys", {{"\x03\x1a"}}, {0x2E03, 0x2C1A}},
    {"CSI cursor keys", {{"\x1b[A\x1b[B\x1b[D\x1b[C"}}, {kUp, kDown, kLeft, kRight}},
    {"SS3 cursor keys", {{"\x1bOA\x1bOB\x1bOD\x1bOC"}}, {kUp, kDown, kLeft, kRight}},
    {"Home and End in CSI, SS3, VT and rxvt forms",
     {{"\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~"}},
     {kHome, kEnd, kHome, kEnd, kHome, kEnd, kHome, kEnd}},
    {"Ins, Del, PgUp, PgDn", {{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}}, {kIns, kDel, kPgUp, kPgDn}},
    {"F1-F4 in SS3 and CSI forms",
     {{"\x1bOP\x1bOQ\x1bOR\x1bOS\x1b[11~\x1b[14~"}},
     {F(1), F(2), F(3), F(4), F(1), F(4)}},
    {"F5-F12 in VT form",
     {{"\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~"}},
     {F(5), F(6), F(10), F(11), F(12)}},
    {"Linux console F1-F5", {{"\x1b[[A\x1b[[E"}}, {F(1), F(5)}},
    {"modifiers are ignored", {{"\x1b[1;5A\x1b[3;2~\x1b[1;2P"}}, {kUp, kDel, F(1)}},
    {"Alt with a letter",
     {{"\x1bn\x1b"
       "c\x1bN"}},
     {0x3100, 0x2E00, 0x3100}},
    {"Alt or Meta with a letter in xterm's modified-key form",
     {{"\x1b[27;3;110~\x1b[27;9;67~\x1b[27;4;78~"}},
     {0x3100, 0x2E00, 0x3100}},
    {"Alt with a letter in the CSI u form, sub-parameters left out",
     {{"\x1b[110;3u\x1b[99:67;3:1u"}},
     {0x3100, 0x2E00}},
    {"other modified characters in both forms",
     {{"\x1b[27;2;65~\x1b[27;5;110~\x1b[13;2u\x1b[233;1u\x1b[97u"}},
     {0x1E41, 0x310E, kEnter, 0x0082, 0x1E61}},
    {"Alt with a non-letter or a modified key without a code vanishes",
     {{"\x1b[27;3;49~\x1b[57399;3u\x1b[57399u\x1b[27;3~\x1b[;3u"}},
     {}},
    {"a typed i with circumflex stays that character", {{"\xc3\xae"}}, {0x008C}},
    {"a lone Esc after the pause", {{"\x1b", 0}, {"x", 60}}, {kEsc, 0x2D78}},
    {"a sequence split within the pause is one key", {{"\x1b", 0}, {"[", 20}, {"A", 40}}, {kUp}},
    {"Esc at the end of input", {{"a\x1b"}}, {0x1E61, kEsc}},
    {"two quick Esc presses are two keys", {{"\x1b\x1b"}}, {kEsc, kEsc}},
    {"Esc then a cursor key at once", {{"\x1b\x1b[A"}}, {kEsc, kUp}},
    {"unknown CSI sequences vanish whole", {{"\x1b[99~\x1b[5;3X\x1b[200~"}}, {}},
    {"mouse and focus reports vanish", {{"\x1b[<0;12;5M\x1b[I\x1b[?1;2c"}}, {}},
    {"an overlong sequence vanishes to its final byte",
     {{"\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13~x"}},
     {0x2D78}},
    {"a dangling CSI vanishes after the pause", {{"\x1b[1;", 0}, {"", 100}}, {}},
    {"Alt with a non-letter vanishes",
     {{"\x1b"
       "1\x1b-"}},
     {}},
    {"UTF-8 with a code page 437 code",
     {{"\xc3\xa9\xe2\x94\x80\xc2\xa3"}},
     {0x0082, 0x00C4, 0x009C}},
    {"UTF-8 outside code page 437 vanishes", {{"\xe2\x82\xac\xf0\x9f\x98\x80"}}, {}},
    {"a symbol of the control glyphs stays out", {{"\xe2\x98\xba"}}, {}},
    {"broken UTF-8 vanishes, the next byte stays",
     {{"\xc3"
       "a\xff\x80"}},
     {0x1E61}},
    {"overlong UTF-8 vanishes", {{"\xe0\x83\xa9"}}, {}},
    {"Alt-P and Alt-X alone, repeated, and followed by a letter",
     {{"\x1bP", 0}, {"\x1bX\x1bX", 100}, {"\x1bPa\x1bX\r", 200}},
     {kAltP, kAltX, kAltX, kAltP, 0x1E61, kAltX, kEnter}},
    {"an unended string vanishes after the pause, and typing goes on",
     {{"\x1b]11;rgb:1a1a/", 0}, {"x", 100}, {"\x1bP1$r0", 200}, {"y", 300}},
     {0x2D78, 0x1579}},
    {"a string longer than the bound vanishes to its end",
     {{"\x1b]52;c;" + std::string(3 * KeyDecoder::kStringBound, 'A') + "\a" + "x"}},
     {0x2D78}},
    {"Esc inside a string cuts it off and starts a key", {{"\x1b]11;rg\x1b[A"}}, {kUp}},
    {"pasted text between the bracketed-paste markers",
     {{"\x1b[200~Hi 1\r\x1b[201~"}},
     {0x2348, 0x1769, 0x3920, 0x0231, kEnter}},
};

// Each case gets a decoder of its own inside Decode, so nothing pending carries over to the next.
TEST(KeyDecoder, DecodesTable) {
  for (const Case& c : kCases) EXPECT_EQ(Decode(c.input), c.keys) << c.name;
}

// The pause is 50 ms and its end is inclusive: a byte at 100 sets the deadline to 150, settling at
// 149 gives nothing, and settling at 150 gives the Esc. Taking the key leaves no deadline.
TEST(KeyDecoder, DeadlineIsThePauseAfterTheLastByte) {
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.Deadline());
  decoder.Feed(0x1b, Millis(100));
  EXPECT_EQ(decoder.Deadline(), Millis(150));
  decoder.Settle(Millis(149));
  EXPECT_FALSE(decoder.Take());
  decoder.Settle(Millis(150));
  EXPECT_EQ(decoder.Take(), kEsc);
  EXPECT_FALSE(decoder.Deadline());
}

// Terminal answers, each sent in two pieces split at every byte, within the pause, between two
// typed letters: only the letters are typed.
TEST(KeyDecoder, AnswersSplitAnywhereAreNeverTyped) {
  const std::string answers[] = {
      "\x1b]11;rgb:1a1a/2b2b/3c3c\a",
      "\x1b]11;rgb:1a1a/2b2b/3c3c\x1b\\",
      "\x1bP>|XTerm(379)\x1b\\",
      "\x1bP1+r636f6c6f7273=323536\x1b\\",
      "\x1bX1 is a string\x1b\\",
      "\x1b_Gi=31;OK\x1b\\",
      "\x1b^private\a",
      "\x1b[?64;1;2;6;22c",
      "\x1b[>41;379;0c",
      "\x1b]4;1;rgb:cdcd/0000/0000\a\x1b]4;2;rgb:0/cdcd/0\a",
  };
  for (const std::string& answer : answers) {
    // Runs from 1 to size - 1 so that neither piece is empty. The first split leaves a bare Esc
    // waiting, and a split inside an Esc-backslash ending leaves one in mid-string; neither may
    // come out as a key.
    for (size_t split = 1; split < answer.size(); ++split) {
      // The second piece comes 40 ms after the first, inside the 50 ms pause. The b directly
      // behind the answer shows that the answer ends at its last byte and swallows nothing more.
      const std::vector<uint16_t> keys =
          Decode({{"a" + answer.substr(0, split), 0}, {answer.substr(split) + "b", 40}});
      EXPECT_EQ(keys, (std::vector<uint16_t>{0x1E61, 0x3062})) << answer << " split at " << split;
    }
  }
}

// Replies come out in order of arrival and apart from the keys. The colour answer fed between the
// two gives neither a reply nor a key, so the next reply after the identity is the attributes.
TEST(KeyDecoder, IdentityAndAttributesAreReplies) {
  KeyDecoder decoder;
  for (char byte : std::string("\x1bP>|XTerm(379)\x1b\\\x1b]11;rgb:0/0/0\a"
                               "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c"))
    decoder.Feed(static_cast<uint8_t>(byte), Millis(0));
  using Kind = platform::terminal::TerminalReply::Kind;
  const auto identity = decoder.TakeReply();
  ASSERT_TRUE(identity);
  EXPECT_EQ(identity->kind, Kind::kDeviceControl);
  // The text leaves out the opening Esc P and the closing Esc backslash.
  EXPECT_EQ(identity->text, ">|XTerm(379)");
  const auto attributes = decoder.TakeReply();
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes->kind, Kind::kPrimaryAttributes);
  // The question mark and the final c are left out, and the text is cut after 15 characters, here
  // in the middle of the parameter 16. A long attribute answer is still a reply, but its later
  // parameters cannot be read from it.
  EXPECT_EQ(attributes->text, "64;1;2;6;9;15;1");
  EXPECT_FALSE(decoder.TakeReply());
  EXPECT_FALSE(decoder.Take());
}

}  // namespace
