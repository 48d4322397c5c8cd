// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text_ops.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/base/text_string.h"

namespace {

// Checks the conversions between 32-bit numbers and decimal text, and the padding of text with
// blanks. One row type serves both conversions: the first test goes from the number to the text,
// the second from the text to the number.
struct NumberCase {
  int32_t n;
  const char* text;
};

TEST(TextOps, NumberToTextIsPlainDecimal) {
  const NumberCase cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {9600, "9600"},
      {INT32_MAX, "2147483647"},
      {INT32_MIN, "-2147483648"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(NumberToText(c.n), Text(c.text)) << c.n;
}

TEST(TextOps, TextToNumberReadsDecimalAndGivesZeroForAnythingElse) {
  // Leading blanks are skipped, but a trailing one spoils the number. 2147483648 is one more than
  // INT32_MAX and gives 0 instead of wrapping round.
  const NumberCase cases[] = {
      {42, " 42"},
      {0, "12a"},
      {0, ""},
      {0, "   "},
      {-15, "-15"},
      {15, "+15"},
      {0, "-"},
      {0, "4 2"},
      {0, "42 "},
      {INT32_MAX, "2147483647"},
      {INT32_MIN, "-2147483648"},
      {0, "2147483648"},
      {0, "99999999999999999999"},
      {7, "0007"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(TextToNumber(c.text), c.n) << '"' << c.text << '"';
}

TEST(TextOps, PadRightAppendsBlanksButNeverCuts) {
  EXPECT_EQ(PadRight("abc", 6), Text("abc   "));
  EXPECT_EQ(PadRight("twelve chars", 8), Text("twelve chars"));
  EXPECT_EQ(PadRight("", 0), Text(""));
  EXPECT_EQ(PadRight("x", 255).size(), 255u);
}

}  // namespace
