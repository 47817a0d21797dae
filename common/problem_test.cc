#include "common/problem.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

TEST(ProblemTest, FormatsWithAndWithoutLine) {
  EXPECT_EQ(formatProblem("casegen", {"inputs/input03.txt", 0, "cannot open for writing: x"}),
            "casegen: inputs/input03.txt: cannot open for writing: x");
  EXPECT_EQ(formatProblem("ringscore", {"inputs/input02.txt", 4, "bad"}),
            "ringscore: inputs/input02.txt:4: bad");
}

TEST(ProblemTest, QuotesCaseTextSafely) {
  EXPECT_EQ(quoteForMessage("R3G"), "\"R3G\"");
  EXPECT_EQ(quoteForMessage(std::string("a\x01\xff", 3)), "\"a\\x01\\xFF\"");
  // Excel's CSV quotes each field; a quote shows as one, escaped.
  EXPECT_EQ(quoteForMessage("\"2\""), "\"\\\"2\\\"\"");
  EXPECT_EQ(quoteForMessage("a\\b"), "\"a\\x5Cb\"");
  // DEL is a control byte too, and the bytes either side of the printable ones.
  EXPECT_EQ(quoteForMessage("\x1F \x7E\x7F"), "\"\\x1F ~\\x7F\"");
  // A huge token does not flood the terminal; 40 bytes are shown whole.
  EXPECT_EQ(quoteForMessage(std::string(1000, 'R')), "\"" + std::string(40, 'R') + "...\"");
  EXPECT_EQ(quoteForMessage(std::string(41, 'R')), "\"" + std::string(40, 'R') + "...\"");
  EXPECT_EQ(quoteForMessage(std::string(40, 'R')), "\"" + std::string(40, 'R') + "\"");
}

// A file of NUL bytes is said to be one, in a few bytes.
TEST(ProblemTest, QuotesARunOfOneUnprintableByteShortly) {
  EXPECT_EQ(quoteForMessage(std::string(1000, '\0')), "\"\\x00\\x00\\x00...\" (all \\x00 bytes)");
  EXPECT_EQ(quoteForMessage(std::string(4, '\xFF')), "\"\\xFF\\xFF\\xFF...\" (all \\xFF bytes)");
  // Three are shown as they are, and so is a run with anything else in it.
  EXPECT_EQ(quoteForMessage(std::string(3, '\0')), "\"\\x00\\x00\\x00\"");
  EXPECT_EQ(quoteForMessage(std::string("\0\0\0\0x", 5)), "\"\\x00\\x00\\x00\\x00x\"");
}

}  // namespace
}  // namespace common
