// For tests: keeps each report line a test makes, in the file that the build
// names in KIT_REPORT_LOG, for the tests that check every line against the
// message catalogue and the documents. Appended in one write, as tests run
// side by side; nothing is kept where no log is named.
#ifndef COMMON_MESSAGES_REPORT_LOG_H_
#define COMMON_MESSAGES_REPORT_LOG_H_

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace common {

// REQUIRES: `text` is whole lines, each ended by "\n".
inline void keepReportText(const std::string& text) {
  const char* log = std::getenv("KIT_REPORT_LOG");
  if (log == nullptr || *log == '\0' || text.empty()) return;
  std::ofstream(log, std::ios::binary | std::ios::app) << text;
}

inline void keepReportLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  keepReportText(text);
}

}  // namespace common

#endif  // COMMON_MESSAGES_REPORT_LOG_H_
