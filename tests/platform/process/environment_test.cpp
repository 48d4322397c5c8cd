// The environment entries our programs pass each other, and a tail's words.
#include "platform/process/environment.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/process/command_tail.h"
#include "platform/process/syscalls.h"
#include "platform/text_string.h"
#include "tests/support/child_process.h"

namespace {

using testing_support::Environment;

// Checks how a program finds what its starter left in the environment, and how a command tail is
// put together and cut into words. A tagged value is a process id, a colon and the data, and the
// data is given only to the process with that id. ProgramTail decodes such data from hex, or joins
// the arguments when the tag is not its own; CountWords and Word then split the text, counting
// words from 1.
std::string Tag(long pid) {
  return std::to_string(pid) + ":";
}

TEST(FindEnv, GivesTheValueOfTheNamedEntryOnly) {
  Environment env;
  env.Set("PATHX", "wrong").Set("PATH", "/bin:/usr/bin").Set("EMPTY", "");
  EXPECT_STREQ(spawn::FindEnv(env.envp(), "PATH"), "/bin:/usr/bin");
  // An entry set to nothing gives an empty string, and one that is not there gives null, so
  // callers can tell the two apart.
  EXPECT_STREQ(spawn::FindEnv(env.envp(), "EMPTY"), "");
  EXPECT_EQ(spawn::FindEnv(env.envp(), "PAT"), nullptr);
  EXPECT_EQ(spawn::FindEnv(nullptr, "PATH"), nullptr);
}

TEST(FindTagged, GivesTheDataOnlyToTheTaggedProcess) {
  long pid = sys::GetPid();
  Environment env;
  env.Set(spawn::kTailVariable, Tag(pid) + "41");
  EXPECT_STREQ(spawn::FindTagged(env.envp(), spawn::kTailVariable, pid), "41");
  // A grandchild sees its parent's tag: a different id, or one that merely starts like it.
  EXPECT_EQ(spawn::FindTagged(env.envp(), spawn::kTailVariable, pid + 1), nullptr);
  // Ten times the id starts with the same digits: for 123 the value is "1230:41". The number must
  // end where the colon stands.
  env.Set(spawn::kTailVariable, Tag(pid * 10) + "41");
  EXPECT_EQ(spawn::FindTagged(env.envp(), spawn::kTailVariable, pid), nullptr);
  // Without the colon, 123 and "41" run together as "12341", and no tag can be read from that.
  env.Set(spawn::kTailVariable, std::to_string(pid) + "41");
  EXPECT_EQ(spawn::FindTagged(env.envp(), spawn::kTailVariable, pid), nullptr);
}

TEST(ProgramTail, TakesTheRawTailTaggedWithOurId) {
  Environment env;
  env.Set(spawn::kTailVariable, Tag(sys::GetPid()) + "20204d5920205741442000097a");
  char program[] = "x", word[] = "ignored";
  char* argv[] = {program, word, nullptr};
  Text tail = spawn::ProgramTail(env.envp(), 2, argv);
  // The length is given because the tail holds a zero byte, where a plain literal would end. The
  // 26 hex digits make 13 bytes, with the runs of blanks intact.
  EXPECT_EQ(ToString(tail), std::string("  MY  WAD \0\tz", 13));
}

TEST(ProgramTail, JoinsTheArgumentsBySingleSpacesWithoutOurTag) {
  Environment env;
  env.Set(spawn::kTailVariable, Tag(sys::GetPid() + 1) + "41");
  char program[] = "x", a[] = "-warp", b[] = "two words", c[] = "";
  char* argv[] = {program, a, b, c, nullptr};
  // The empty last argument still gets its separator, hence the blank at the end. The blank inside
  // "two words" now looks like any other.
  EXPECT_EQ(ToString(spawn::ProgramTail(env.envp(), 4, argv)), "-warp two words ");
  EXPECT_EQ(ToString(spawn::ProgramTail(env.envp(), 1, argv)), "");
}

TEST(ProgramTail, StopsAtMangledHex) {
  Environment env;
  // "41" gives "A", "4g" is no hex pair, and the "42" after it is not read.
  env.Set(spawn::kTailVariable, Tag(sys::GetPid()) + "414g42");
  char program[] = "x";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(ToString(spawn::ProgramTail(env.envp(), 1, argv)), "A");
}

struct WordsCase {
  const char* tail;
  std::vector<std::string> words;
};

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
    // One past the last word and word 0 both give empty text, so a caller may ask without counting
    // first.
    EXPECT_EQ(ToString(spawn::Word(tail, static_cast<unsigned>(c.words.size()) + 1)), "");
    EXPECT_EQ(ToString(spawn::Word(tail, 0)), "");
  }
}

}  // namespace
