// The platform's facts on POSIX: names are bytes, spelled as they are.
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "common/platform/platform.h"

namespace common {

std::string pathText(const std::filesystem::path& path) { return path.string(); }

std::string currentFolderText(std::error_code& error) {
  return std::filesystem::current_path(error).string();
}

// The shell's standard input and output are closed: each case's files take
// their place, and between cases nothing is there to be reached.
void prepareProcess() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  ::close(STDIN_FILENO);
  ::close(STDOUT_FILENO);
}

std::string errorText(const std::error_code& error) {
  return asOneLine(std::strerror(error.value()));
}

}  // namespace common
