// The report line on POSIX: a terminal outlives the programs run in it.
#include <cstdio>

#include "common/platform/console.h"

namespace common {

// One write for the line and its end where it fits the stack, with no
// memory of the heap's: a run out of memory still tells so.
void writeReportLine(std::string_view line) {
  char text[4096];
  if (line.size() < sizeof text) {
    line.copy(text, line.size());
    text[line.size()] = '\n';
    std::fwrite(text, 1, line.size() + 1, stderr);
  } else {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  std::fflush(stderr);
}

// Nothing is lost at exit.
void keepReportsOnScreen(std::string_view, bool) {}

}  // namespace common
