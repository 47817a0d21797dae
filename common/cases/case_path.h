// The case-path rule that both programs share.
//
// A case path is a fixed prefix, the case number in plain decimal (no padding,
// no sign) and ".txt". The prefixes are written as on Windows, the kit's
// target; elsewhere their backslash becomes the local separator, so the files
// always land in the `inputs` and `outputs` subfolders and no file name ever
// holds a backslash. The final 0 belongs to the prefix: case 3 is
// "inputs\input03.txt".
#ifndef COMMON_CASES_CASE_PATH_H_
#define COMMON_CASES_CASE_PATH_H_

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/platform/platform.h"

namespace common {

// Both drivers walk the cases 1 to kCaseCount in ascending order.
inline constexpr int kCaseCount = 5;
// The prefixes end in the 0 of "input01.txt": a tenth case would be named
// "input010.txt".
static_assert(kCaseCount >= 1 && kCaseCount <= 9, "a case number is one digit after the prefix");

inline constexpr std::string_view kInputPrefix = "inputs\\input0";
inline constexpr std::string_view kOutputPrefix = "outputs\\output0";

// Room for any case path in a buffer of the stack's.
inline constexpr std::size_t kCasePathRoom = 64;

// Writes the case path into `buffer` and returns its length, with no memory
// of the heap's (a run out of memory still names its cases).
// REQUIRES: caseNumber >= 0.
inline std::size_t spellCasePath(std::string_view prefix, int caseNumber,
                                 char (&buffer)[kCasePathRoom]) {
  std::size_t used = 0;
  for (const char c : prefix.substr(0, kCasePathRoom - 16)) {
    buffer[used++] = c == '\\' ? kDirSeparator : c;
  }
  const int digits = std::snprintf(buffer + used, kCasePathRoom - used, "%d.txt", caseNumber);
  return used + static_cast<std::size_t>(digits > 0 ? digits : 0);
}

// REQUIRES: caseNumber >= 0.
inline std::string casePath(std::string_view prefix, int caseNumber) {
  char buffer[kCasePathRoom];
  return std::string(buffer, spellCasePath(prefix, caseNumber, buffer));
}

}  // namespace common

#endif  // COMMON_CASES_CASE_PATH_H_
