// SPDX-License-Identifier: GPL-2.0-or-later
// The environment entries our programs pass each other, and a tail's words.
#include "platform/spawn/environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/text_string.h"
#include "platform/spawn/command_tail.h"
#include "platform/spawn/syscalls.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Environment;
using testing_support::OwnImage;
using testing_support::OwnTag;
using testing_support::TempDir;

// An entry matches by its whole name: PATHX does not answer for PATH, nor PATH for PAT. An entry
// that is set but empty gives "", a missing one nullptr, and a null environment counts as holding
// nothing.
TEST(FindEnv, GivesTheValueOfTheNamedEntryOnly) {
  Environment env;
  env.Set("PATHX", "wrong").Set("PATH", "/bin:/usr/bin").Set("EMPTY", "");
  EXPECT_STREQ(spawn::FindEnv(env.envp(), "PATH"), "/bin:/usr/bin");
  EXPECT_STREQ(spawn::FindEnv(env.envp(), "EMPTY"), "");
  EXPECT_EQ(spawn::FindEnv(env.envp(), "PAT"), nullptr);
  EXPECT_EQ(spawn::FindEnv(nullptr, "PATH"), nullptr);
}

// A symbolic and a hard link give the file's own tag, while a second file with the same contents
// gives another, so the tag follows the file's identity and not its path or bytes. A file that is
// missing gives an empty tag.
TEST(ImageTag, NamesTheFileBehindEveryPathToIt) {
  TempDir dir;
  std::filesystem::path file = dir.Write("program", "x"), other = dir.Write("other", "x");
  std::filesystem::create_symlink(file, dir.path() / "link");
  std::filesystem::create_hard_link(file, dir.path() / "hard");
  spawn::ImageTag a, link, hard, different, missing;
  spawn::MakeImageTag(file.c_str(), a);
  spawn::MakeImageTag((dir.path() / "link").c_str(), link);
  spawn::MakeImageTag((dir.path() / "hard").c_str(), hard);
  spawn::MakeImageTag(other.c_str(), different);
  spawn::MakeImageTag((dir.path() / "missing").c_str(), missing);
  EXPECT_EQ(std::string(a.hex).size(), 32u);
  EXPECT_STREQ(link.hex, a.hex);
  EXPECT_STREQ(hard.hex, a.hex);
  EXPECT_STRNE(different.hex, a.hex);
  EXPECT_STREQ(missing.hex, "");
}

// value has the form pid:image:data. pid and image describe the reader that asks, not the writer.
struct TagCase {
  const char* name;
  std::string value;
  long pid;
  const char* image;  // the reader's own image; nullptr where it cannot read it
  const char* data;   // nullptr: not for this reader
};

// The pid must match up to its colon: for reader 41, "410:" fails at the 0. The image must match
// in full up to the next colon, and all after that is data, further colons included. A null image
// skips the comparison but still needs the field, so "41::data" passes and "41:data" does not.
TEST(FindTagged, GivesTheDataOnlyToTheProcessAndImageTagged) {
  const std::string image = "0123456789abcdef0123456789abcdef";
  const std::string other = "fedcba9876543210fedcba9876543210";
  const TagCase cases[] = {
      {"its pid and image", "41:" + image + ":data", 41, image.c_str(), "data"},
      {"data holding colons", "41:" + image + ":/a:b", 41, image.c_str(), "/a:b"},
      {"empty data", "41:" + image + ":", 41, image.c_str(), ""},
      // A grandchild sees its parent's tag: a different id, or one that merely starts like it.
      {"another pid", "41:" + image + ":data", 42, image.c_str(), nullptr},
      {"a pid that starts like ours", "410:" + image + ":data", 41, image.c_str(), nullptr},
      {"a pid without its colon", "41" + image + ":data", 41, image.c_str(), nullptr},
      // The process became another program by exec, keeping its id.
      {"another image", "41:" + other + ":data", 41, image.c_str(), nullptr},
      {"an image that starts like ours", "41:" + image + "0:data", 41, image.c_str(), nullptr},
      {"an image the starter could not read", "41::data", 41, image.c_str(), nullptr},
      {"the old form without an image", "41:data", 41, image.c_str(), nullptr},
      // A reader that cannot see its own image: the id alone decides.
      {"no own image, any image", "41:" + other + ":data", 41, nullptr, "data"},
      {"no own image, none in the tag", "41::data", 41, nullptr, "data"},
      {"no own image, another pid", "42:" + image + ":data", 41, nullptr, nullptr},
      {"no own image, no image field", "41:data", 41, nullptr, nullptr},
      {"pid 0", "0:" + image + ":data", 0, image.c_str(), nullptr},
  };
  for (const TagCase& c : cases) {
    Environment env;
    env.Set(spawn::kTailVariable, c.value);
    const char* found = spawn::FindTagged(env.envp(), spawn::kTailVariable, c.pid, c.image);
    if (c.data == nullptr)
      EXPECT_EQ(found, nullptr) << c.name;
    else
      EXPECT_STREQ(found, c.data) << c.name;
  }
}

TEST(FindOwnTagged, TakesOurPidAndTheImageWeRun) {
  Environment env;
  env.Set(spawn::kChannelVariable, OwnTag() + "/some/path");
  EXPECT_STREQ(spawn::FindOwnTagged(env.envp(), spawn::kChannelVariable), "/some/path");
  // Our pid stays and only the image field changes, as after an exec.
  env.Set(spawn::kChannelVariable,
          std::to_string(sys::GetPid()) + ":" + std::string(32, '0') + ":/some/path");
  EXPECT_EQ(spawn::FindOwnTagged(env.envp(), spawn::kChannelVariable), nullptr);
}

TEST(ProgramTail, TakesTheRawTailTaggedWithOurId) {
  Environment env;
  // Two hex digits make a byte: 2020 is two spaces, 4d59 is MY, and the end 2000097a is a space, a
  // NUL, a tab and z.
  env.Set(spawn::kTailVariable, OwnTag() + "20204d5920205741442000097a");
  char program[] = "x", word[] = "ignored";
  char* argv[] = {program, word, nullptr};
  Text tail = spawn::ProgramTail(env.envp(), 2, argv);
  // The length 13 is given because the tail holds a NUL, where a plain literal would stop.
  EXPECT_EQ(ToString(tail), std::string("  MY  WAD \0\tz", 13));
}

// The tag is for another pid, so its tail, 41 or "A", is passed over and the arguments are joined.
TEST(ProgramTail, JoinsTheArgumentsBySingleSpacesWithoutOurTag) {
  Environment env;
  env.Set(spawn::kTailVariable, std::to_string(sys::GetPid() + 1) + ":" + OwnImage() + ":41");
  char program[] = "x", a[] = "-warp", b[] = "two words", c[] = "";
  char* argv[] = {program, a, b, c, nullptr};
  // The empty last argument still gets its space, hence the one at the end.
  EXPECT_EQ(ToString(spawn::ProgramTail(env.envp(), 4, argv)), "-warp two words ");
  EXPECT_EQ(ToString(spawn::ProgramTail(env.envp(), 1, argv)), "");
}

TEST(ProgramTail, StopsAtMangledHex) {
  Environment env;
  // 41 gives A; 4g is no byte, so decoding ends there and the valid 42 behind it is lost too.
  env.Set(spawn::kTailVariable, OwnTag() + "414g42");
  char program[] = "x";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(ToString(spawn::ProgramTail(env.envp(), 1, argv)), "A");
}

struct WordsCase {
  const char* tail;
  std::vector<std::string> words;
};

// Quotes have no meaning here, and character 1 parts words just as a space does, so -file and x
// come out as two words.
TEST(TailWords, SplitOnRunsOfCharactersUpTo32) {
  const WordsCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"one", {"one"}},
      {" /C  Doom_O\t-file\x01x ", {"/C", "Doom_O", "-file", "x"}},
      {"\"quoted words\"", {"\"quoted", "words\""}},
  };
  for (const WordsCase& c : cases) {
    Text tail = ToText(c.tail);
    ASSERT_EQ(spawn::CountWords(tail), c.words.size()) << c.tail;
    for (unsigned i = 0; i < c.words.size(); ++i)
      EXPECT_EQ(ToString(spawn::Word(tail, i + 1)), c.words[i]) << c.tail;
    // Words count from 1, and a number outside the tail, 0 included, gives an empty word instead
    // of failing.
    EXPECT_EQ(ToString(spawn::Word(tail, static_cast<unsigned>(c.words.size()) + 1)), "");
    EXPECT_EQ(ToString(spawn::Word(tail, 0)), "");
  }
}

}  // namespace
