#include "common/case_path.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace common {
namespace {

TEST(CasePathTest, NamesTheCaseInItsSubfolder) {
  const std::string sep(1, kDirSeparator);
  EXPECT_EQ(casePath(kInputPrefix, 1), "inputs" + sep + "input01.txt");
  // The 0 is part of the prefix, not padding.
  EXPECT_EQ(casePath(kInputPrefix, 3), "inputs" + sep + "input03.txt");
  EXPECT_EQ(casePath(kOutputPrefix, 5), "outputs" + sep + "output05.txt");
  EXPECT_EQ(casePath(kInputPrefix, 12), "inputs" + sep + "input012.txt");
}

TEST(CasePathTest, UsesThePlatformSeparatorOnly) {
  const std::string path = casePath(kOutputPrefix, 2);
#ifdef _WIN32
  EXPECT_EQ(path, "outputs\\output02.txt");
#else
  // A backslash would make one file named "outputs\output02.txt" here.
  EXPECT_EQ(path.find('\\'), std::string::npos);
  EXPECT_EQ(path, "outputs/output02.txt");
#endif
}

// A case that throws (memory a sandbox will not give) is that case's
// failure, told under its input file; every case is still run, in order.
TEST(ForEachCaseTest, AThrowEndsOnlyItsCase) {
  std::vector<int> run;
  std::vector<std::string> told;
  forEachCase(
      [&run](int i) {
        run.push_back(i);
        if (i == 2) throw std::bad_alloc();
      },
      [&told](const Problem& problem) { told.push_back(formatProblem("ringscore", problem)); });
  std::vector<int> all;
  for (int i = 1; i <= kCaseCount; ++i) all.push_back(i);
  EXPECT_EQ(run, all);
  EXPECT_EQ(told, std::vector<std::string>{"ringscore: " + casePath(kInputPrefix, 2) +
                                           ": the case stopped (std::bad_alloc)"});
}

}  // namespace
}  // namespace common
