// The report line on POSIX: a terminal outlives the programs run in it.
#include <cstdio>
#include <string>

#include "common/console.h"

namespace common {

void writeReportLine(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// Nothing is lost at exit.
void keepReportsOnScreen(std::string_view, bool) {}

}  // namespace common
