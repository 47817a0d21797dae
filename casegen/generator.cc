#include "casegen/generator.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "casegen/random_draws.h"
#include "common/case_file.h"
#include "common/case_path.h"
#include "common/platform.h"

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

bool writeLine(std::FILE* out, const std::string& line) {
  return std::fwrite(line.data(), 1, line.size(), out) == line.size();
}

}  // namespace

bool writeInstance(std::FILE* out, Draw draw) {
  const int n = draw(kMinRecords, kMaxRecords);
  std::string line;
  appendNumber(line, n);
  line += '\n';
  // The count line waits in the buffer for the first record's flush.
  if (!writeLine(out, line)) return false;

  for (int row = 0; row < n; ++row) {
    // All three values are drawn before any of the line is written.
    const int a = draw(kMinValue, kMaxValue);
    const int b = draw(kMinValue, kMaxValue);
    const int c = draw(kMinValue, kMaxValue);
    line.clear();
    appendNumber(line, a);
    line += ' ';
    appendNumber(line, b);
    line += ' ';
    appendNumber(line, c);
    line += '\n';
    if (!writeLine(out, line) || std::fflush(out) != 0) return false;
  }
  return true;
}

std::optional<common::Problem> generateCase(int caseNumber) {
  const std::string pathone = common::casePath(common::kInputPrefix, caseNumber);
  if (const auto why = common::redirect(stdout, pathone, "w")) {
    return common::Problem{pathone, 0, "cannot open for writing: " + *why};
  }
  errno = 0;
  // Network and FUSE file systems may report a failed write only when the
  // file is closed, so the case is not done until that is checked.
  if (!writeInstance(stdout, random_tests::getRand) || !common::settleFile(stdout)) {
    return common::Problem{pathone, 0, std::string("cannot write: ") + std::strerror(errno)};
  }
  return std::nullopt;
}

}  // namespace casegen
