#include "common/platform/wait_policy.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(ShouldWaitForEnterTest, OnlyAReportingRunAloneInItsConsoleThatShowsTheReports) {
  struct Row {
    ConsoleFacts facts;
    bool waits;
  };
  const Row rows[] = {
      // reported, alone, input is console, error is console
      {{true, true, true, true}, true},    // double-clicked, and something went wrong
      {{false, true, true, true}, false},  // a clean run never waits
      {{true, false, true, true}, false},  // started from cmd, PowerShell or a script
      {{true, true, false, true}, false},  // no one can press Enter
      {{true, true, true, false}, false},  // the reports went to a file: a blank window
      {{false, false, false, false}, false},
      {{true, false, false, false}, false},  // a failed run of a script fed from a file
  };
  for (const Row& row : rows) {
    EXPECT_EQ(shouldWaitForEnter(row.facts), row.waits)
        << "reported " << row.facts.reported << ", alone " << row.facts.aloneInConsole
        << ", input is console " << row.facts.inputIsConsole << ", error is console "
        << row.facts.errorIsConsole;
  }
}

}  // namespace
}  // namespace common
