// The working folder of a casegen end-to-end test, `inputs`, and what a
// test checks of the record files a run leaves there.
#ifndef E2E_CASEGEN_FIXTURE_H_
#define E2E_CASEGEN_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/work_folder.h"

namespace e2e {

// A number as the generator writes it: plain decimal in [1, max].
inline bool isNumberUpTo(const std::string& text, long max) {
  if (text.empty() || text.size() > 7 || text[0] == '0') return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return std::stol(text) <= max;
}

// What is wrong with `text` as a generator case file, or "" if nothing.
inline std::string recordFileFault(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(kNewline, start)) != std::string::npos;) {
    lines.push_back(text.substr(start, end - start));
    start = end + std::strlen(kNewline);
  }
  if (start != text.size()) return "the last line has no line ending";
  if (lines.empty() || !isNumberUpTo(lines[0], 20)) return "no count from 1 to 20 on line 1";
  if (lines.size() != std::stoul(lines[0]) + 1) return "the count does not match the records";
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos || !isNumberUpTo(line.substr(0, first), 1000000) ||
        !isNumberUpTo(line.substr(first + 1, second - first - 1), 1000000) ||
        !isNumberUpTo(line.substr(second + 1), 1000000)) {
      return "line " + std::to_string(k + 1) + " is no record: \"" + line + "\"";
    }
  }
  return "";
}

class CasegenTest : public testing::Test {
 protected:
  explicit CasegenTest(std::vector<std::string> subfolders = {"inputs"}) : folder_(subfolders) {}

  // Every file of the run, one after another.
  std::string caseSet() const {
    std::string all;
    for (int i = 1; i <= common::kCaseCount; ++i) all += folder_.read(inputFile(i));
    return all;
  }
  void expectCaseFiles(const std::vector<int>& cases) const {
    for (int i : cases) {
      ASSERT_TRUE(folder_.exists(inputFile(i))) << inputFile(i);
      EXPECT_EQ(recordFileFault(folder_.read(inputFile(i))), "") << inputFile(i);
    }
  }
  RunResult run(const std::string& arguments = "", const std::string& launcher = "") const {
    return folder_.run(CASEGEN_EXE, arguments, launcher);
  }

  WorkFolder folder_;
};

}  // namespace e2e

#endif  // E2E_CASEGEN_FIXTURE_H_
