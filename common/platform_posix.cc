// Descriptors and signals: the only code of the programs beyond the standard
// library on other platforms.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/platform.h"

namespace common {

bool writeNow(std::FILE* stream, std::string_view bytes) {
  const int fd = fileno(stream);
  if (fd < 0) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void surviveClosedPipes() { signal(SIGPIPE, SIG_IGN); }

void writeReportLine(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

bool settleFile(std::FILE* stream) {
  if (std::fflush(stream) != 0) return false;
  const int fd = fileno(stream);
  if (fd < 0) return true;
  // Every close of a descriptor asks the file system to flush the file; the
  // stream keeps its own descriptor until the next case's reopen.
  const int copy = ::dup(fd);
  if (copy < 0) return false;
  return ::close(copy) == 0;
}

std::string pathText(const std::filesystem::path& path) { return path.string(); }

std::string currentFolderText(std::error_code& error) {
  return std::filesystem::current_path(error).string();
}

std::string readFailureText(int error) { return std::strerror(error); }

std::string openFailureText(const std::string&, int error) { return std::strerror(error); }

// A terminal outlives the programs run in it, so nothing is lost at exit.
void keepReportsOnScreen(std::string_view, bool) {}

}  // namespace common
