// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/viewer/viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/base/text_string.h"
#include "platform/viewer/text_file.h"
#include "platform/viewer/text_rows.h"
#include "tests/support/headless_machine.h"
#include "tests/support/screen_rows.h"
#include "tests/support/temp_dir.h"

namespace {

using bios::ExtendedKey;
using bios::Keystroke;
using platform::viewer::IndexShape;
using platform::viewer::TextFile;
using platform::viewer::TextRows;
using platform::viewer::TopAfterKey;
using testing_support::Row;
using testing_support::RowBytes;

// Checks the viewer from its parts up to the whole: how TextRows cuts a file into rows of 80
// columns, how TextFile reads at an offset, where TopAfterKey moves the view, and what RunViewer
// puts on a headless screen. Texts are written to a temporary directory and read back through the
// real file code. RunViewer returns only when a key ends it, so its keys are scripted beforehand,
// and Pause callbacks between them copy screen rows for the checks that follow. Row 1 is the first
// line of text and row 25 the status line.
std::string Numbered(unsigned count) {
  std::string text;
  for (unsigned i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// A row number beyond the end of any file, so that reaching for it counts all the rows.
constexpr uint64_t kEveryRow = std::numeric_limits<uint64_t>::max();

// Every row of a file, fetched a page at a time.
std::vector<std::string> AllRows(TextRows& rows, size_t pageRows = 24) {
  std::vector<std::string> all, page(pageRows);
  // The number of rows collected so far is also the number of the next one to fetch. The last page
  // may be filled in part, with strings of the page before behind it, so only the rows reported
  // are copied.
  while (const size_t shown = rows.Fetch(all.size(), page))
    all.insert(all.end(), page.begin(), page.begin() + static_cast<ptrdiff_t>(shown));
  return all;
}

std::vector<std::string> Rows(const std::string& text) {
  testing_support::TempDir dir;
  TextFile file(ToText(dir.Write("text.txt", text).string()));
  TextRows rows(file);
  return AllRows(rows);
}

struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;
};

TEST(TextRows, SplitsExpandsAndWraps) {
  // In the tab case b lands in column 8, and the two tabs after it lead to 16 and then 24, where c
  // stands. A line of exactly 80 characters must not leave an empty row behind when its line end
  // follows.
  const LinesCase cases[] = {
      {"empty file", "", {}},
      {"LF, CR LF and a lone CR end lines", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"empty lines stay", "a\n\n\nb\n", {"a", "", "", "b"}},
      {"tabs go to the next multiple of eight",
       "a\tb\t\tc\n\td",
       {"a       b               c", "        d"}},
      {"a long line wraps at 80", std::string(85, 'x'), {std::string(80, 'x'), "xxxxx"}},
      {"exactly 80 then a line end is one row",
       std::string(80, 'y') + "\nz",
       {std::string(80, 'y'), "z"}},
      {"escape and other bytes are kept as codes", "\x1b[31mred\x07\x00\xff", {"\x1b[31mred\x07"}},
  };
  for (const LinesCase& c : cases) EXPECT_EQ(Rows(c.text), c.rows) << c.name;
  // The length is given because a string made from a plain literal stops at its first zero byte;
  // here the zero and the 0xFF do reach the rows.
  EXPECT_EQ(Rows(std::string("\x1b\0\xff", 3)),
            (std::vector<std::string>{std::string("\x1b\0\xff", 3)}));
}

TEST(TextRows, EndsTheTextAtCtrlZAsDosDoes) {
  // The end mark must not add an empty row of its own, either after a full row or after a CR. In
  // the case between CR and LF, the CR has already ended the row and the LF is no longer read.
  const LinesCase cases[] = {
      {"nothing after it is shown", "one\ntwo\x1athree\nfour\n", {"one", "two"}},
      {"at a line start", "one\n\x1atwo", {"one"}},
      {"after a full row", std::string(80, 'z') + "\x1a" + "more", {std::string(80, 'z')}},
      {"between CR and LF", "one\r\x1a\ntwo", {"one"}},
      {"first of all", "\x1aone\n", {}},
  };
  for (const LinesCase& c : cases) EXPECT_EQ(Rows(c.text), c.rows) << c.name;
}

// Texts whose line ends, tabs, full rows and Ctrl-Z fall anywhere, blocks and checkpoints too.
std::vector<std::string> AwkwardTexts() {
  std::vector<std::string> texts = {
      std::string(1000, '\n'),
      std::string(5000, 'w'),
      std::string(300, '\t'),
      "a\r\n\r\n\r\rb\n\rc\r",
  };
  // The seed is fixed, and the standard defines this generator's sequence, so a failing text is
  // the same in the next run.
  std::mt19937 random(7);
  const char alphabet[] = {'a', 'b', ' ', '\t', '\n', '\r', '\n', 'c'};
  for (unsigned length : {700u, 3000u, 40000u}) {
    std::string text;
    while (text.size() < length) {
      // Half of the picks add one character, with the line feed twice as likely as the others; the
      // other half add a run of 0 to 89 letters, which can pass the 80-column edge.
      const unsigned pick = random() % 16;
      if (pick < 8)
        text += alphabet[pick];
      else
        text += std::string(random() % 90, 'x');  // full rows and wraps
    }
    texts.push_back(text);
  }
  // Index 4 is the first random text, after the four fixed ones. Placed behind the Ctrl-Z of the
  // longest text, it must not show up in any row, wherever blocks and checkpoints fall.
  texts.push_back(texts.back() + "\x1a" + texts[4]);
  return texts;
}

struct ShapeCase {
  IndexShape shape;
  size_t largestText;  // a byte a read is slow: the tiny blocks get the short texts only
};

TEST(TextRows, GivesTheSameRowsWhateverTheBlocksAndCheckpoints) {
  const ShapeCase shapes[] = {{{1, 1, 2}, 5000},     {{2, 7, 3}, 5000},         {{5, 100, 4}, 5000},
                              {{64, 64, 8}, 100000}, {{4096, 512, 16}, 100000}, {{}, 100000}};
  testing_support::TempDir dir;
  for (const std::string& text : AwkwardTexts()) {
    TextFile file(ToText(dir.Write("text.txt", text).string()));
    // One block for the whole text and no checkpoint but the first: one plain pass.
    TextRows plain(file, {text.size() + 1, std::numeric_limits<uint64_t>::max(), 2});
    // The plain pass is the reference for all the shapes. This shows that they agree with each
    // other; the tests above check the rows against written-out results.
    const std::vector<std::string> expected = AllRows(plain);
    for (const auto& [shape, largestText] : shapes) {
      if (text.size() > largestText) continue;
      SCOPED_TRACE(testing::Message() << text.size() << " bytes, block " << shape.blockBytes
                                      << ", checkpoint " << shape.checkpointBytes);
      TextRows rows(file, shape);
      // Pages of 7 rows put the page edges at other places than the 24 rows of the reference.
      EXPECT_EQ(AllRows(rows, 7), expected) << "paging down";
      EXPECT_TRUE(rows.Complete());
      EXPECT_EQ(rows.KnownRows(), expected.size());
      // The index has to stay within its limit however long the text is and however close together
      // the checkpoints are asked for.
      EXPECT_LE(rows.CheckpointCount(), std::max<size_t>(shape.maxCheckpoints, 2));
      // Upwards from past the end, as Up and PgUp go, every row or a sample of a long text.
      std::vector<std::string> page(3);
      // Limits the upward walk to about 300 fetches: 1000 rows give a stride of 4, a text of fewer
      // than 300 rows is walked row by row.
      const uint64_t stride = expected.size() / 300 + 1;
      for (uint64_t first = expected.size() + 1; first > 0;) {
        // Stops at 0 rather than wrapping, so row 0 is fetched last and then ends the loop.
        first = first > stride ? first - stride : 0;
        const size_t shown = rows.Fetch(first, page);
        // A fetch near the end gives fewer than 3 rows, and one at or past the end gives none. The
        // inner min keeps the unsigned subtraction from wrapping.
        ASSERT_EQ(shown, std::min<size_t>(3, expected.size() - std::min(first, expected.size())))
            << "row " << first;
        for (size_t i = 0; i < shown; ++i) ASSERT_EQ(page[i], expected[first + i]) << first + i;
      }
    }
  }
}

TEST(TextRows, CountsOnlyAsFarAsAskedPastTheFirstBlock) {
  testing_support::TempDir dir;
  const std::string text = Numbered(20000);
  TextFile file(ToText(dir.Write("text.txt", text).string()));
  TextRows rows(file, {4096, 4096, 16});
  rows.Reach(24);
  EXPECT_FALSE(rows.Complete());
  // The first 4096 bytes hold about 467 of these lines, far below the 20000 of the whole file.
  EXPECT_LT(rows.KnownRows(), 1000u) << "read no further than the first block and a row";
  rows.Reach(kEveryRow);
  EXPECT_TRUE(rows.Complete());
  EXPECT_EQ(rows.KnownRows(), 20000u);
}

TEST(TextFile, ReadsPastWhereTheDosFilePointerStops) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.Write("huge.txt", "");
  // 3 GiB lies beyond 2147483647, the largest offset that a signed 32-bit file pointer can hold.
  const uint64_t tail = uint64_t{3} << 30;  // sparse: no disk is used for the gap
  std::filesystem::resize_file(path, tail);
  {
    // Opening for reading as well keeps the file's length; an output stream opened without it
    // would cut the file to nothing.
    std::ofstream out(path, std::ios::binary | std::ios::in);
    out.seekp(static_cast<std::streamoff>(tail));
    out << "the end\n";
  }
  TextFile file(ToText(path.string()));
  ASSERT_EQ(file.OpenResult(), 0);
  uint8_t bytes[16] = {};
  // Two zero bytes from the gap and the eight of the text make 10, fewer than the 16 asked for.
  // Reading exactly at the end gives 0 and does not count as a failure.
  EXPECT_EQ(file.ReadAt(tail - 2, bytes), 10u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 10), std::string("\0\0the end\n", 10));
  EXPECT_EQ(file.ReadAt(tail + 8, bytes), 0u);
  EXPECT_FALSE(file.ReadFailed());
}

struct KeyCase {
  const char* name;
  uint16_t keystroke;
  size_t top;
  std::optional<size_t> after;  // with 100 rows, 24 a page
};

TEST(Viewer, MovesTheViewByKey) {
  // With 100 rows and 24 to a page the last top row is 76. PgDn from 10 goes to 34, but from 70 it
  // would reach 94 and stops at 76; PgUp from 20 stops at 0.
  const KeyCase cases[] = {
      {"Down", Keystroke(ExtendedKey::kDown), 10, 11},
      {"Down stops at the last page", Keystroke(ExtendedKey::kDown), 76, 76},
      {"Up", Keystroke(ExtendedKey::kUp), 10, 9},
      {"Up stops at the top", Keystroke(ExtendedKey::kUp), 0, 0},
      {"PgDn", Keystroke(ExtendedKey::kPageDown), 10, 34},
      {"PgDn stops at the last page", Keystroke(ExtendedKey::kPageDown), 70, 76},
      {"PgUp", Keystroke(ExtendedKey::kPageUp), 30, 6},
      {"PgUp stops at the top", Keystroke(ExtendedKey::kPageUp), 20, 0},
      {"Home", Keystroke(ExtendedKey::kHome), 50, 0},
      {"End", Keystroke(ExtendedKey::kEnd), 5, 76},
      {"another key moves nothing", Keystroke('x', 0x2D), 5, 5},
      {"Esc leaves", 0x011B, 5, std::nullopt},
      {"q leaves", Keystroke('q', 0x10), 5, std::nullopt},
      {"Q leaves", Keystroke('Q', 0x10), 5, std::nullopt},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(TopAfterKey(c.keystroke, c.top, 100, 24), c.after) << c.name;
  // Here 10 - 24 would wrap in unsigned arithmetic, so End has to stay at the top.
  EXPECT_EQ(TopAfterKey(Keystroke(ExtendedKey::kEnd), 0, 10, 24), 0u)
      << "a file shorter than a page";
}

std::string Trimmed(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

TEST(Viewer, ShowsTheFilePageByPageUntilQ) {
  testing_support::TempDir dir;
  const std::string path = dir.Write("notes.txt", Numbered(30)).string();
  testing_support::HeadlessMachine machine(25);
  std::vector<std::string> firstRows;
  auto look = [&] { firstRows.push_back(Trimmed(RowBytes(Row(1)))); };
  machine.keys()
      .Pause(look)
      .Extended(ExtendedKey::kPageDown)
      .Pause(look)
      .Extended(ExtendedKey::kUp)
      .Pause(look)
      .Extended(ExtendedKey::kHome)
      .Pause(look)
      .Type("q");
  platform::viewer::RunViewer(ToText(path));
  EXPECT_EQ(firstRows, (std::vector<std::string>{"line 1", "line 7", "line 6", "line 1"}));
  EXPECT_TRUE(machine.keys().ScriptDone());
}

TEST(Viewer, ShowsAFileWithoutItsOwnersWriteBit) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.Write("readme.txt", "kept as it is\n");
  // Leaves the file readable but not writable for its owner, so a viewer that asked for write
  // access would be refused when run as an ordinary user.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  testing_support::HeadlessMachine machine(25);
  std::string row;
  machine.keys().Pause([&] { row = Trimmed(RowBytes(Row(1))); }).Type("q");
  platform::viewer::RunViewer(ToText(path.string()));
  EXPECT_EQ(row, "kept as it is");
}

TEST(Viewer, ShowsTerminalEscapesAsCodesOnTheScreen) {
  testing_support::TempDir dir;
  const std::string path = dir.Write("evil.txt", "\x1b]0;title\x07\x1b[2J\n").string();
  testing_support::HeadlessMachine machine(25);
  std::string row;
  machine.keys().Pause([&] { row = Trimmed(RowBytes(Row(1))); }).Key(0x011B);
  platform::viewer::RunViewer(ToText(path));
  // The escape and bell bytes come back from the cells unchanged: they were stored as characters,
  // not acted on.
  EXPECT_EQ(row, "\x1b]0;title\x07\x1b[2J");
}

TEST(Viewer, TellsInOneLineWhyAFileCannotBeShown) {
  testing_support::TempDir dir;
  dir.Write("sub/inner.txt", "x");
  testing_support::ScopedCurrentDirectory inDir(dir.path());
  const std::string missing = (dir.path() / "nope.txt").string();
  const std::string directory = dir.path().string();
  const std::string fifo = (dir.path() / "pipe").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The elements of the list must share one type. Literals would make pairs of char pointers, so
  // those entries name the string pair in full.
  for (const auto& [name, line] :
       {std::pair{missing, "LIST: " + missing + " not found"},
        std::pair<std::string, std::string>{"NOPE.TXT", "LIST: NOPE.TXT not found"},
        std::pair{directory, "LIST: " + directory + " is a directory"},
        std::pair<std::string, std::string>{"SUB", "LIST: SUB is a directory"},
        std::pair<std::string, std::string>{"", "LIST: no file named"},
        // Neither waits for a writer nor reads without end.
        std::pair{fifo, "LIST: " + fifo + " cannot be read"},
        std::pair<std::string, std::string>{"/dev/zero", "LIST: /dev/zero cannot be read"},
        // A plain file by its mode whose every read fails.
        std::pair<std::string, std::string>{"/proc/self/mem",
                                            "LIST: /proc/self/mem cannot be read"}}) {
    testing_support::HeadlessMachine machine(25);
    std::string shown;
    // An x moves nothing in the viewer and does not leave it, so the return of RunViewer shows
    // that a message ends on a key that is not a quitting one.
    machine.keys().Pause([&] { shown = Trimmed(RowBytes(Row(1))); }).Type("x");
    platform::viewer::RunViewer(ToText(name));
    EXPECT_EQ(shown, line);
    EXPECT_TRUE(machine.keys().ScriptDone()) << "one key ends the message";
  }
}

std::string StatusRow() {
  return Trimmed(RowBytes(Row(25)));
}

TEST(Viewer, ShowsTheWholeOfAFileOfAnySize) {
  struct SizeCase {
    const char* name;
    std::string text;
    std::string firstStatus, lastStatus, lastRow;
  };
  // The last page starts 23 rows before the last: 1000000 - 23 = 999977. The text without line
  // ends has 1048580 bytes, which fill 13107 rows of 80 and leave 20 for row 13108. The total
  // stays a question mark until the end has been reached.
  const SizeCase cases[] = {
      {"a million lines, past 8 MB", Numbered(1000000),
       " big.txt  rows 1-24 of ?   Esc or Q leaves",
       " big.txt  rows 999977-1000000 of 1000000   Esc or Q leaves", "line 1000000"},
      {"no line end at all", std::string(1 << 20, 'x') + "tail",
       " big.txt  rows 1-24 of ?   Esc or Q leaves",
       " big.txt  rows 13085-13108 of 13108   Esc or Q leaves", std::string(16, 'x') + "tail"},
  };
  for (const SizeCase& c : cases) {
    testing_support::TempDir dir;
    dir.Write("big.txt", c.text);
    testing_support::ScopedCurrentDirectory inDir(dir.path());
    testing_support::HeadlessMachine machine(25);
    std::string firstStatus, lastStatus, lastRow, afterUp;
    machine.keys()
        .Pause([&] { firstStatus = StatusRow(); })
        .Extended(ExtendedKey::kEnd)
        .Pause([&] {
          lastStatus = StatusRow();
          lastRow = Trimmed(RowBytes(Row(24)));
        })
        .Extended(ExtendedKey::kUp)
        .Pause([&] { afterUp = Trimmed(RowBytes(Row(24))); })
        .Type("q");
    platform::viewer::RunViewer("big.txt");
    EXPECT_EQ(firstStatus, c.firstStatus) << c.name;
    EXPECT_EQ(lastStatus, c.lastStatus) << c.name;
    EXPECT_EQ(lastRow, c.lastRow) << c.name;
    EXPECT_NE(afterUp, lastRow) << c.name << ": Up from the end";
  }
}

TEST(Viewer, AKeyStopsTheCountForEndAndEndAgainGoesOn) {
  testing_support::TempDir dir;
  dir.Write("long.txt", Numbered(300000));
  testing_support::ScopedCurrentDirectory inDir(dir.path());
  testing_support::HeadlessMachine machine(25);
  std::string stopped, stoppedRow, finished, finishedRow;
  // The x is already waiting when End starts to count, so the count breaks off and the total stays
  // unknown. The second End, with no key behind it but the pause, runs to the last row.
  machine.keys()
      .Extended(ExtendedKey::kEnd)
      .Type("x")  // waiting while the rows are counted
      .Pause([&] {
        stopped = StatusRow();
        stoppedRow = Trimmed(RowBytes(Row(24)));
      })
      .Extended(ExtendedKey::kEnd)
      .Pause([&] {
        finished = StatusRow();
        finishedRow = Trimmed(RowBytes(Row(24)));
      })
      .Type("q");
  platform::viewer::RunViewer("LONG.TXT");
  EXPECT_TRUE(stopped.ends_with(" of ?   Esc or Q leaves")) << stopped;
  EXPECT_NE(stoppedRow, "line 300000");
  EXPECT_EQ(stoppedRow.substr(0, 5), "line ") << "End went as far as the count got";
  // The status line shows the name as it was asked for, although the file on disk is in small
  // letters.
  EXPECT_EQ(finished, " LONG.TXT  rows 299977-300000 of 300000   Esc or Q leaves");
  EXPECT_EQ(finishedRow, "line 300000");
}

TEST(Viewer, SaysInTheStatusLineThatTheTextIsEmpty) {
  // A Ctrl-Z at the very start counts as empty just as a file without bytes does. The last literal
  // is split because the a after the escape is a hexadecimal digit and would be read as part of
  // it.
  for (const std::string text : {"", "\x1a",
                                 "\x1a"
                                 "all of this is past the end\n"}) {
    testing_support::TempDir dir;
    dir.Write("none.txt", text);
    testing_support::ScopedCurrentDirectory inDir(dir.path());
    testing_support::HeadlessMachine machine(25);
    std::string status, firstRow;
    // End is pressed where there is no last row to go to; the finished script shows that the
    // viewer still took the q after it.
    machine.keys()
        .Pause([&] {
          status = StatusRow();
          firstRow = Trimmed(RowBytes(Row(1)));
        })
        .Extended(ExtendedKey::kEnd)
        .Type("q");
    platform::viewer::RunViewer("NONE.TXT");
    EXPECT_EQ(status, " NONE.TXT  empty   Esc or Q leaves") << text.size();
    EXPECT_EQ(firstRow, "") << text.size();
    EXPECT_TRUE(machine.keys().ScriptDone());
  }
}

}  // namespace
