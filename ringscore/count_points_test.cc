#include "ringscore/count_points.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/messages/problem.h"

namespace ringscore {
namespace {

struct ScoreCase {
  std::string rings;
  int score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << testing::PrintToString(c.rings); }

class CountPointsTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(CountPointsTest, Scores) { EXPECT_EQ(countPoints(GetParam().rings), GetParam().score); }

std::string allRods() {
  std::string rings;
  for (char rod = '0'; rod <= '9'; ++rod) rings += std::string("R") + rod + "G" + rod + "B" + rod;
  return rings;
}

INSTANTIATE_TEST_SUITE_P(
    Rings, CountPointsTest,
    testing::Values(ScoreCase{"", 0}, ScoreCase{"R3G3B3", 1}, ScoreCase{"B3G3R3", 1},
                    ScoreCase{"R3G3", 0}, ScoreCase{"R0G0B0R9G9B9", 2}, ScoreCase{"R1R1G1B1", 1},
                    ScoreCase{"R5G5Y5", 1},  // any other colour is blue
                    ScoreCase{"r5G5B5", 0},  // case-sensitive: r is blue too
                    ScoreCase{"R1G2B3", 0}, ScoreCase{"R4B4", 0}, ScoreCase{allRods(), 10},
                    // Stray pairs are skipped, never indexed with.
                    ScoreCase{"R1G1B1R", 1}, ScoreCase{"G1B1RxR1", 1}, ScoreCase{"R", 0},
                    ScoreCase{"R:G:B:", 0}, ScoreCase{"R/G/B/", 0},
                    // ':' is one past '9', and no rod of any table.
                    ScoreCase{"R0G0G:", 0}, ScoreCase{std::string("R\0G\xffR1G1B1", 10), 1}));

// The first place out of format, at its column; a string that starts at
// column 10 puts its first character there.
TEST(RingStringFaultTest, NamesWhatIsOutOfFormat) {
  const struct {
    std::string rings;
    std::int64_t column;
    std::string fault;
  } rows[] = {
      {"", 1, ""},
      {"R0G9Y5", 1, ""},
      {"r0g9Az", 1, "has a rod at column 6 that is not a digit 0 to 9"},
      {"R3G", 1, "has an odd length"},
      {"G1B1RxR1", 1, "has a rod at column 6 that is not a digit 0 to 9"},
      {"G1B1RxR1", 10, "has a rod at column 15 that is not a digit 0 to 9"},
      // The bytes just outside '0' to '9'.
      {"R0G:", 1, "has a rod at column 4 that is not a digit 0 to 9"},
      {"R/G9", 1, "has a rod at column 2 that is not a digit 0 to 9"},
      // A colour place holds an ASCII letter; the bytes just outside A to Z
      // and a to z are none.
      {"R0G000", 1, "has a digit \"0\" at column 5, where a colour letter belongs"},
      {"R0G0#0", 3, "has a punctuation mark \"#\" at column 7, where a colour letter belongs"},
      {"@0", 1, "has a punctuation mark \"@\" at column 1, where a colour letter belongs"},
      {"R0[0", 1, "has a punctuation mark \"[\" at column 3, where a colour letter belongs"},
      {"R0`0", 1, "has a punctuation mark \"`\" at column 3, where a colour letter belongs"},
      {"R0{0", 1, "has a punctuation mark \"{\" at column 3, where a colour letter belongs"},
      {std::string("R0\x01"
                   "0",
                   4),
       1, "has a control character \"\\x01\" at column 3, where a colour letter belongs"},
      // The edges of each kind: '9', '!' and DEL.
      {"R090", 1, "has a digit \"9\" at column 3, where a colour letter belongs"},
      {"R0!0", 1, "has a punctuation mark \"!\" at column 3, where a colour letter belongs"},
      {"R0\x7F"
       "0",
       1, "has a control character \"\\x7F\" at column 3, where a colour letter belongs"},
      // The first place wins, colour or rod, whatever follows it.
      {"Rx0G", 1, "has a rod at column 2 that is not a digit 0 to 9"},
      {"R0#xR0", 1, "has a punctuation mark \"#\" at column 3, where a colour letter belongs"},
      {"R0Gx#0", 1, "has a rod at column 4 that is not a digit 0 to 9"},
      // An ANSI file's letters are bytes that are no UTF-8, named first.
      {"R0G0\xD0"
       "0",
       1,
       "holds a byte that is no UTF-8 (\\xD0) at column 5; the file may have been saved as ANSI: "
       "save it as UTF-8"},
      {"R0G0\xC3\xA9"
       "0",
       1, "holds a character that is not ASCII (U+00E9) at column 5"},
  };
  for (const auto& row : rows) {
    const std::string said =
        row.fault.empty() ? ""
                          : "ring string " + common::quoteForMessage(row.rings) + " " + row.fault;
    EXPECT_EQ(ringStringFault(row.rings, row.column).value_or(""), said) << row.rings;
  }
}

// Every place of a string long enough to be checked a word at a time, and
// its tail: the first and last letters and digits are in format there; the
// bytes just outside them, and bytes that are no ASCII, are not.
TEST(RingStringFaultTest, ChecksEveryPlaceAgainstItsRange) {
  const std::string good = "R0G0B0R1G1B1R2G2B2";
  for (std::size_t place = 0; place < good.size(); ++place) {
    const bool colour = place % 2 == 0;
    const std::string inRange = colour ? "AZaz" : "09";
    const std::string outOfRange =
        colour ? std::string("@[`{0\x80\xFF", 7) : std::string("/:A\x80\x00", 5);
    for (const char c : inRange) {
      std::string rings = good;
      rings[place] = c;
      EXPECT_EQ(ringStringFault(rings), std::nullopt) << rings;
    }
    for (const char c : outOfRange) {
      std::string rings = good;
      rings[place] = c;
      EXPECT_TRUE(ringStringFault(rings)) << place << " " << static_cast<int>(c);
    }
  }
}

}  // namespace
}  // namespace ringscore
