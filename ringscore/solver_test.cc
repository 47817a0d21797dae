/*
 * Runs scoreRingCase on ring-case files held in memory and checks both the score file's bytes and
 * the problem lines as main prints them. Each Row of the parameterized suite gives a file's text,
 * whether the read after it fails, and the scores and problems expected. score() feeds the solver
 * a CaseOutput that writes into a string and a report callback that formats each Problem. The rows
 * cover the count's forms, byte-order marks and UTF-16/32, columns of non-ASCII characters, read
 * errors, too-long tokens and Ctrl-Z. A separate test checks that only kMaxRingStringReports bad
 * strings are told one by one while every string is still scored.
 */
#include "ringscore/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/messages/catalogue.h"
#include "common/messages/report_log.h"
#include "common/platform/platform.h"
#include "ringscore/testing/memory_source.h"

namespace ringscore {
namespace {

// One file to score; `name` is also the test's name, through the instantiation's name generator,
// so it must be unique and made of letters and digits.
struct Row {
  std::string name;
  std::string text;  // the ring-case file
  // Passed to memorySource; a failed read stops the scoring untold, so rows that set it expect no
  // problem line of their own.
  bool failAtEnd;    // the read after `text` fails
  // The expected score file: one "N\n" per ring string scored before anything stopped the case.
  std::string scores;
  std::vector<std::string> problems;  // as main prints them
};

// gtest finds this overload to print a parameter in failure messages; printing the name alone
// keeps the file's raw bytes out of them.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class ScoreRingCaseTest : public testing::TestWithParam<Row> {};

struct Scored {
  std::string scores;                 // the score file's bytes
  std::vector<std::string> problems;  // as main prints them
};

Scored score(TokenReader& reader) {
  Scored result;
  // Writes land in result.scores, so a row's expected scores compare byte for byte, newlines
  // included.
  common::CaseOutput scores(&result.scores);
  scoreRingCase(reader, scores, "in", [&result](const common::Problem& problem) {
    result.problems.push_back(common::formatProblem("ringscore", problem));
  });
  // A Ctrl-Z ends text only on Windows, though the tables make it end
  // text everywhere: its line is Windows' alone.
  for (const std::string& line : result.problems) {
    // Only lines handed to keepReportLines are filtered; result.problems keeps the Ctrl-Z lines on
    // every platform, which is why rows expect them everywhere.
    if (common::kCtrlZEndsText ||
        line.find(common::msg::say(common::msg::kCtrlZ)) == std::string::npos) {
      common::keepReportLines({line});
    }
  }
  return result;
}

// Scores the row's file as the reader sees it on Windows, in blocks of a
// few bytes and at most 12 bytes a token, so that tokens span blocks.
TEST_P(ScoreRingCaseTest, ScoresAndReports) {
  // Small blocks split tokens: the first 5 bytes of "2\nR1G1B1 R2\n" are "2\nR1G", so "R1G1B1" is
  // read across two blocks.
  const Row& row = GetParam();
  TokenReader::Options options;
  options.blockSize = 5;
  // With 12 bytes a token, "R1R1R1R1R1R1R1" (14 bytes) is reported as its first 12 bytes,
  // "R1R1R1R1R1R1", and "0000000000001" as "000000000000".
  options.maxToken = 12;
  // Set on every platform so the Ctrl-Z rows score the same way wherever the test runs.
  options.ctrlZEndsInput = true;
  TokenReader reader(ringscore_testing::memorySource(row.text, row.failAtEnd), options);
  const Scored scored = score(reader);
  EXPECT_EQ(scored.scores, row.scores);
  EXPECT_EQ(scored.problems, row.problems);
}

// The tail of the Ctrl-Z line; rows append it to "ringscore: in:N", N being the line that holds
// the 0x1A byte.
const std::string kCtrlZ =
    ": a Ctrl-Z byte (0x1A) ends the file here on Windows; the rest of the file is not read";

INSTANTIATE_TEST_SUITE_P(
    Rows, ScoreRingCaseTest,
    testing::Values(
        Row{"Clean", "2\nR1G1B1 R2\n", false, "1\n0\n", {}},
        Row{"CountWithPlus", "+2\nR1G1B1 R2\n", false, "1\n0\n", {}},
        Row{"CountMissing",
            " \n\n",
            false,
            "",
            {"ringscore: in: the count of ring strings is missing"}},
        Row{"CountNotANumber",
            "abc\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"abc\" is not a decimal integer"}},
        Row{"CountOnLineThree",
            "\n\n3x\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:3: count \"3x\" is not a decimal integer"}},
        Row{"CountWithAFraction",
            "1.0\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"1.0\" is not a decimal integer"}},
        Row{"CountNegative",
            "-1\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"-1\" is negative"}},
        Row{"CountTooLarge",
            "2147483648\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"2147483648\" is larger than 2147483647, the largest count "
             "there can be"}},
        Row{"CountTooNegative",
            "\r-3000000000\rR0G0B0\r",
            false,
            "",
            {"ringscore: in:2: count \"-3000000000\" is negative"}},
        // Only digits alone can be out of range.
        Row{"CountTooLargeAndNotANumber",
            "3000000000x\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"3000000000x\" is not a decimal integer"}},
        Row{"CountWithAQuoteAsExcelWritesIt",
            "\"2\"\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"\\\"2\\\"\" is not a decimal integer"}},
        Row{"CountWithTwoSigns",
            "+-2\nR1G1B1\n",
            false,
            "",
            {"ringscore: in:1: count \"+-2\" is not a decimal integer"}},
        Row{"CountOnlyAPlus",
            "+ R1G1B1\n",
            false,
            "",
            {"ringscore: in:1: count \"+\" is not a decimal integer"}},
        Row{"LinesEndedByCrAlone",
            "2\rR1G1B1\r\rR2G\r",
            false,
            "1\n0\n",
            {"ringscore: in:4: ring string \"R2G\" has an odd length"}},
        // Saved as UTF-16 by a script with no byte-order mark.
        Row{"Utf16LittleEndianWithoutMark",
            std::string("2\0\n\0R\0", 6),
            false,
            "",
            {"ringscore: in: is UTF-16 text; save it as ASCII or UTF-8"}},
        Row{"Utf16BigEndianWithoutMark",
            std::string("\0"
                        "2\0\n\0R",
                        6),
            false,
            "",
            {"ringscore: in: is UTF-16 text; save it as ASCII or UTF-8"}},
        // An ANSI file's no-break space is a byte that is no UTF-8; a
        // count's pasted space is named as a ring string's is.
        Row{"AnsiNoBreakSpace",
            "1\nR0G0\xA0"
            "B0\n",
            false,
            "0\n",
            {"ringscore: in:2: ring string \"R0G0\\xA0B0\" holds a byte that is no UTF-8 (\\xA0) "
             "at column 5; the file may have been saved as ANSI: save it as UTF-8"}},
        // Columns as an editor counts them: in characters of the line.
        Row{"NoBreakSpaceOnALineOfSeveral",
            "2 R0G0B0 R3G3\xC2\xA0"
            "B3\n",
            false,
            "1\n1\n",
            {"ringscore: in:1: ring string \"R3G3\xC2\xA0"
             "B3\" holds a no-break space (U+00A0) at column 14"}},
        Row{"NoBreakSpaceAfterAWideString",
            "2\r\n R3\xC2\xA0G3 R3G3\xC2\xA0"
            "B3\n",
            false,
            "0\n1\n",
            {"ringscore: in:2: ring string \"R3\xC2\xA0G3\" holds a no-break space (U+00A0) at "
             "column 4",
             "ringscore: in:2: ring string \"R3G3\xC2\xA0"
             "B3\" holds a no-break space (U+00A0) at column 12"}},
        Row{"AfterAByteOrderMark",
            "\xEF\xBB\xBF"
            "1 R0G0#0\n",
            false,
            "1\n",
            {"ringscore: in:1: starts with a UTF-8 byte-order mark; scored without it, but save "
             "the "
             "file as UTF-8 without a byte-order mark",
             "ringscore: in:1: ring string \"R0G0#0\" has a punctuation mark \"#\" at column 7, "
             "where a colour letter belongs"}},
        Row{"CountWithANoBreakSpace",
            "2\xC2\xA0\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"2\xC2\xA0\" holds a no-break space (U+00A0) at column 2"}},
        // An emoji is two columns, as Notepad and VS Code count them.
        Row{"AnEmojiIsTwoColumns",
            "2\nR0\xF0\x9F\x98\x80 R0#0\n",
            false,
            "0\n0\n",
            {"ringscore: in:2: ring string \"R0\xF0\x9F\x98\x80\" holds a character that is not "
             "ASCII (U+1F600) at column 3",
             "ringscore: in:2: ring string \"R0#0\" has a punctuation mark \"#\" at column 8, "
             "where "
             "a colour letter belongs"}},
        // Notepad's "ANSI": a Cyrillic Р typed for the count's 1 is one byte.
        Row{"CountInAnsi",
            " \xD0\nR0G0B0\n",
            false,
            "",
            {"ringscore: in:1: count \"\\xD0\" holds a byte that is no UTF-8 (\\xD0) at column 2; "
             "the file may have been saved as ANSI: save it as UTF-8"}},
        Row{"Utf32BigEndian",
            std::string("\0\0\xFE\xFF\0\0\0"
                        "2",
                        8),
            false,
            "",
            {"ringscore: in: is UTF-32 text; save it as ASCII or UTF-8"}},
        // NULs alone (a disk image's start) are no UTF-16 text either.
        Row{"NulsAtTheStart",
            std::string("\0\0\0\0 R1\n", 8),
            false,
            "",
            {"ringscore: in:1: count \"\\x00\\x00\\x00...\" (all \\x00 bytes) is not a decimal "
             "integer"}},
        // A NUL in the count alone is no UTF-16.
        Row{"NulAfterTheCount",
            std::string("2\0 R1 R2\n", 10),
            false,
            "",
            {"ringscore: in:1: count \"2\\x00\" is not a decimal integer"}},
        Row{"OneRingStringMissing",
            "1\n",
            false,
            "",
            {"ringscore: in: expected 1 ring string, found 0"}},
        Row{"ReadErrorInTheLastRingString", "2\nR1G1B1\nR2G2", true, "1\n", {}},
        Row{"ReadErrorAfterTheLastRingString", "2\nR1G1B1\nR2G2B2\n", true, "1\n1\n", {}},
        Row{"ReadErrorBeforeTheLastRingString", "2\nR1G1B1\n", true, "1\n", {}},
        Row{"ReadErrorInTheCount", "2", true, "", {}},
        Row{"RingStringTooLong",
            "3\nR1G1B1\nR1R1R1R1R1R1R1\nR2G2B2\n",
            false,
            "1\n",
            {"ringscore: in:3: ring string \"R1R1R1R1R1R1\" is longer than 12 bytes, too long to "
             "hold; the rest of the file is skipped"}},
        Row{"CountTooLong",
            "0000000000001\nR1G1B1\n",
            false,
            "",
            {"ringscore: in:1: count \"000000000000\" is longer than 12 bytes, too long to hold; "
             "the "
             "rest of the file is skipped"}},
        Row{"CtrlZInTheLastRingString",
            "1\nR1G1\x1A"
            "B1\n",
            false,
            "0\n",
            {"ringscore: in:2" + kCtrlZ}},
        Row{"CtrlZBeforeTheLastRingString",
            "2\nR1G1B1\n\x1A R2G2B2\n",
            false,
            "1\n",
            {"ringscore: in:3" + kCtrlZ, "ringscore: in: expected 2 ring strings, found 1"}},
        Row{"CtrlZBeforeTheCount",
            "\n\x1A"
            "1 R1\n",
            false,
            "",
            {"ringscore: in:2" + kCtrlZ, "ringscore: in: the count of ring strings is missing"}},
        // An editor shows "-5"; the Ctrl-Z is what makes it "-".
        Row{"CtrlZInTheCount",
            "-\x1A"
            "5\nR1\n",
            false,
            "",
            {"ringscore: in:1" + kCtrlZ, "ringscore: in:1: count \"-\" is not a decimal integer"}},
        Row{"CtrlZAsTheLastByte", "1\nR1G1B1\n\x1A", false, "1\n", {}},
        Row{"CtrlZAfterTheLastRingString",
            "1\nR1G1B1\n\x1A"
            "R2\n",
            false,
            "1\n",
            {}}),
    [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

// A file of bad strings: twenty are told, the rest counted on one line, and
// every string is still scored.
TEST(ManyBadRingStringsTest, TellsTwentyAndCountsTheRest) {
  // 20 is exactly the limit, so no summary line; 21 and 23 go one and three over it.
  for (const int bad : {20, 21, 23}) {
    SCOPED_TRACE(bad);
    // The count is bad + 1, so the good string after the bad ones is read and scored too, after
    // the ones left untold.
    std::string text = std::to_string(bad + 1) + "\n";
    // "R1G" has an odd length; with one string a line after the count, the k-th bad string (from
    // 0) sits on line k + 2.
    for (int k = 0; k < bad; ++k) text += "R1G\n";
    text += "R1G1B1\n";
    // Default Options here, unlike the suite's small blocks, so the test does not depend on how
    // tokens span blocks.
    TokenReader reader(ringscore_testing::memorySource(text, false));
    const Scored scored = score(reader);
    std::string expectedScores;
    // Each bad string still writes its score (0 here), which keeps the last line aligned with the
    // good string's 1.
    for (int k = 0; k < bad; ++k) expectedScores += "0\n";
    EXPECT_EQ(scored.scores, expectedScores + "1\n");
    std::vector<std::string> expected;
    for (int k = 0; k < std::min(bad, 20); ++k) {
      expected.push_back("ringscore: in:" + std::to_string(k + 2) +
                         ": ring string \"R1G\" has an odd length");
    }
    // The summary counts faults beyond 20: 21 gives "1 more ring string has", 23 gives "3 more
    // ring strings have", the count passed to say choosing the form.
    if (bad == 21) {
      expected.push_back(
          "ringscore: in: 1 more ring string has problems that are not shown; they are scored as "
          "the ones above");
    } else if (bad == 23) {
      expected.push_back(
          "ringscore: in: 3 more ring strings have problems that are not shown; they are scored "
          "as the ones above");
    }
    EXPECT_EQ(scored.problems, expected);
  }
}

}  // namespace
}  // namespace ringscore
