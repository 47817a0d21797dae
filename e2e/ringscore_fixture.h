// The working folder of a ringscore end-to-end test: `inputs` and `outputs`,
// the five ring-case files, and what a good case scores.
#ifndef E2E_RINGSCORE_FIXTURE_H_
#define E2E_RINGSCORE_FIXTURE_H_

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/work_folder.h"

namespace e2e {

inline const std::string kGoodCase = "2\nR0G0B0\nR1\n";
inline const std::vector<std::string> kGoodScores = {"1", "0"};

class RingscoreTest : public testing::Test {
 protected:
  explicit RingscoreTest(std::vector<std::string> subfolders = {"inputs", "outputs"})
      : folder_(subfolders) {}

  // Writes the five ring-case files: the good case, except where `texts`
  // gives case i's text.
  void writeCases(const std::map<int, std::string>& texts = {}) {
    for (int i = 1; i <= common::kCaseCount; ++i) {
      const auto text = texts.find(i);
      folder_.write(inputFile(i), text != texts.end() ? text->second : kGoodCase);
    }
  }
  std::string scores(int i) const { return folder_.read(outputFile(i)); }
  void expectGoodScores(std::vector<int> cases) const {
    for (int i : cases) EXPECT_EQ(scores(i), textLines(kGoodScores)) << "case " << i;
  }
  RunResult run(const std::string& arguments = "") const {
    return folder_.run(RINGSCORE_EXE, arguments);
  }

  WorkFolder folder_;
};

}  // namespace e2e

#endif  // E2E_RINGSCORE_FIXTURE_H_
