#include "casegen/generator.h"

#include <charconv>
#include <string>

#include "casegen/random_draws.h"
#include "common/cases/case_path.h"
#include "common/platform/case_io.h"

namespace casegen {

namespace {

constexpr int kMinRecords = 1;
constexpr int kMaxRecords = 20;
constexpr int kMinValue = 1;
constexpr int kMaxValue = 1000000;

// Appends `value` in plain decimal; to_chars never uses a locale.
void appendNumber(std::string& line, int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  line.append(digits, result.ptr);
}

}  // namespace

void writeInstance(common::CaseOutput& out, const Draw& draw) {
  const int n = draw(kMinRecords, kMaxRecords);
  // The count line waits for the first record, and goes out with it.
  std::string line;
  appendNumber(line, n);
  line += '\n';
  for (int row = 0; row < n; ++row) {
    // All three values are drawn before any of the line is written.
    const int a = draw(kMinValue, kMaxValue);
    const int b = draw(kMinValue, kMaxValue);
    const int c = draw(kMinValue, kMaxValue);
    appendNumber(line, a);
    line += ' ';
    appendNumber(line, b);
    line += ' ';
    appendNumber(line, c);
    line += '\n';
    if (!out.write(line)) return;
    line.clear();
  }
}

void generateCase(int caseNumber, common::FileLedger& files, const common::Report& report) {
  const std::string pathone = common::casePath(common::kInputPrefix, caseNumber);
  common::CaseFile file;
  if (const auto error = file.open(pathone, common::CaseFile::Mode::kWrite, files)) {
    report({pathone, 0, error->message()});
    return;
  }
  common::CaseOutput out(&file);
  writeInstance(out, random_tests::getRand);
  // Network and FUSE file systems may report a failed write only when the
  // file is closed, so the case is not done until that is checked.
  if (const auto error = file.close()) report({pathone, 0, error->message()});
}

}  // namespace casegen
