#include "casegen/generator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace casegen {
namespace {

// What writeInstance writes with `draw`, as bytes.
std::string instance(Draw draw) {
  std::string bytes;
  writeInstance(
      [&bytes](std::string_view line) {
        bytes += line;
        return true;
      },
      draw);
  return bytes;
}

// A file that takes no more lines after the first stops the instance there.
TEST(WriteInstanceTest, StopsAtTheFirstLineNotWritten) {
  int lines = 0;
  writeInstance(
      [&lines](std::string_view) {
        ++lines;
        return false;
      },
      [](int, int r) { return r; });
  EXPECT_EQ(lines, 1);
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

std::vector<std::pair<int, int>> calls;
int lastDrawn = 0;

// Records each draw's range and gives 2, 3, 4, ... in turn.
int recordingDraw(int l, int r) {
  calls.emplace_back(l, r);
  return ++lastDrawn;
}

TEST(WriteInstanceTest, WritesEachValueInTheOrderItWasDrawn) {
  calls.clear();
  lastDrawn = 1;
  EXPECT_EQ(instance(recordingDraw), "2\n3 4 5\n6 7 8\n");
  const std::pair<int, int> value{1, 1000000};
  EXPECT_EQ(calls,
            (std::vector<std::pair<int, int>>{{1, 20}, value, value, value, value, value, value}));
}

}  // namespace
}  // namespace casegen
