#include "casegen/generator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace casegen {
namespace {

// What writeInstance writes with `draw`, as bytes.
std::string instance(const Draw& draw) {
  std::string bytes;
  common::CaseOutput out(&bytes);
  writeInstance(out, draw);
  return bytes;
}

// A file with room for less than the first line takes nothing, and the
// instance stops there: nothing more is drawn.
TEST(WriteInstanceTest, StopsAtTheFirstLineNotWritten) {
  int draws = 0;
  std::string bytes;
  common::CaseOutput full(&bytes, 5);
  writeInstance(full, [&draws](int, int r) {
    ++draws;
    return r;
  });
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(draws, 4);  // the count and the first record's three values
}

std::string lines(const std::string& line, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += line + "\n";
  return text;
}

TEST(WriteInstanceTest, SmallestAndLargestFiles) {
  // Every draw at the bottom of its range, then every one at the top.
  EXPECT_EQ(instance([](int l, int) { return l; }), "1\n1 1 1\n");
  EXPECT_EQ(instance([](int, int r) { return r; }), "20\n" + lines("1000000 1000000 1000000", 20));
}

TEST(WriteInstanceTest, WritesEachValueInTheOrderItWasDrawn) {
  std::vector<std::pair<int, int>> calls;
  int lastDrawn = 1;
  // Records each draw's range and gives 2, 3, 4, ... in turn.
  const auto recordingDraw = [&](int l, int r) {
    calls.emplace_back(l, r);
    return ++lastDrawn;
  };
  EXPECT_EQ(instance(recordingDraw), "2\n3 4 5\n6 7 8\n");
  const std::pair<int, int> value{1, 1000000};
  EXPECT_EQ(calls,
            (std::vector<std::pair<int, int>>{{1, 20}, value, value, value, value, value, value}));
}

}  // namespace
}  // namespace casegen
