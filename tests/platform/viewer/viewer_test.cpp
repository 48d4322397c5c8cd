#include "platform/viewer/viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_string.h"
#include "platform/viewer/text_lines.h"
#include "tests/support/headless_machine.h"
#include "tests/support/screen_rows.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::terminal::ExtendedKey;
using platform::terminal::Keystroke;
using platform::viewer::TextLines;
using platform::viewer::TopAfterKey;
using testing_support::Row;
using testing_support::RowBytes;

std::vector<std::string> Rows(const std::string& text) {
  const TextLines lines({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  std::vector<std::string> rows;
  for (size_t i = 0; i < lines.size(); ++i) rows.push_back(lines[i]);
  return rows;
}

struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;
};

TEST(TextLines, SplitsExpandsAndWraps) {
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
  EXPECT_EQ(Rows(std::string("\x1b\0\xff", 3)),
            (std::vector<std::string>{std::string("\x1b\0\xff", 3)}));
}

struct KeyCase {
  const char* name;
  uint16_t keystroke;
  size_t top;
  std::optional<size_t> after;  // with 100 rows, 24 a page
};

TEST(Viewer, MovesTheViewByKey) {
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
  EXPECT_EQ(TopAfterKey(Keystroke(ExtendedKey::kEnd), 0, 10, 24), 0u)
      << "a file shorter than a page";
}

std::string Numbered(unsigned count) {
  std::string text;
  for (unsigned i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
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
  EXPECT_EQ(row, "\x1b]0;title\x07\x1b[2J");
}

TEST(Viewer, TellsInOneLineWhyAFileCannotBeShown) {
  testing_support::TempDir dir;
  dir.Write("sub/inner.txt", "x");
  testing_support::ScopedCurrentDirectory inDir(dir.path());
  const std::string missing = (dir.path() / "nope.txt").string();
  const std::string directory = dir.path().string();
  for (const auto& [name, line] :
       {std::pair{missing, "LIST: " + missing + " not found"},
        std::pair<std::string, std::string>{"NOPE.TXT", "LIST: NOPE.TXT not found"},
        std::pair{directory, "LIST: " + directory + " is a directory"},
        std::pair<std::string, std::string>{"SUB", "LIST: SUB is a directory"},
        std::pair<std::string, std::string>{"", "LIST: no file named"}}) {
    testing_support::HeadlessMachine machine(25);
    std::string shown;
    machine.keys().Pause([&] { shown = Trimmed(RowBytes(Row(1))); }).Type("x");
    platform::viewer::RunViewer(ToText(name));
    EXPECT_EQ(shown, line);
    EXPECT_TRUE(machine.keys().ScriptDone()) << "one key ends the message";
  }
}

}  // namespace
