#include "common/run/run.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "common/messages/catalogue.h"
#include "common/messages/report_log.h"

namespace common {
namespace {

// A case that throws is that case's failure alone, told under its input
// file in plain words; every case is still run, in order.
TEST(ForEachCaseTest, AThrowEndsOnlyItsCase) {
  std::vector<int> run;
  std::vector<std::string> told;
  std::vector<int> untold;
  FileLedger files;
  forEachCase(
      [&run](int i, FileLedger&, const Report& report) {
        run.push_back(i);
        if (i == 2) throw std::bad_alloc();
        if (i == 3) throw std::length_error("basic_string::_M_create");
        report({casePath(kInputPrefix, i), 1, msg::say(msg::kUtf8Bom)});
      },
      files,
      [&told](const Problem& problem) { told.push_back(formatProblem("ringscore", problem)); },
      [&untold](int i) { untold.push_back(i); });
  std::vector<int> all;
  std::vector<std::string> expected;
  for (int i = 1; i <= kCaseCount; ++i) {
    all.push_back(i);
    const std::string path = "ringscore: " + casePath(kInputPrefix, i);
    if (i == 2) {
      expected.push_back(path + ": the memory this run may use ran out; the case stopped");
    } else if (i == 3) {
      expected.push_back(path + ": the case stopped (basic_string::_M_create)");
    } else {
      expected.push_back(path + ":1: " + msg::say(msg::kUtf8Bom));
    }
  }
  EXPECT_EQ(run, all);
  keepReportLines(told);
  EXPECT_EQ(told, expected);
  EXPECT_TRUE(untold.empty());
}

// Where even the report of a case out of memory cannot be put together,
// the fixed-buffer writer tells it, and the later cases are still run.
TEST(ForEachCaseTest, AReportWithNoMemoryGoesTheFixedWay) {
  std::vector<int> run;
  std::vector<int> untold;
  FileLedger files;
  forEachCase(
      [&run](int i, FileLedger&, const Report&) {
        run.push_back(i);
        if (i == 1) throw std::bad_alloc();
      },
      files, [](const Problem&) { throw std::bad_alloc(); },
      [&untold](int i) { untold.push_back(i); });
  EXPECT_EQ(run.size(), static_cast<std::size_t>(kCaseCount));
  EXPECT_EQ(untold, std::vector<int>{1});
}

}  // namespace
}  // namespace common
