// Descriptors, signals and the system's words for what failed, for case
// files on POSIX.
#include <fcntl.h>
#include <signal.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/case_io.h"

namespace common {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// Puts the null device on descriptor `fd`, or leaves it closed where there
// is none (an empty root).
void pointAtNull(int fd) {
  const int null = ::open("/dev/null", O_RDWR);
  if (null < 0) {
    ::close(fd);
    return;
  }
  if (null != fd) {
    ::dup2(null, fd);
    ::close(null);
  }
}

// What an opened case file must not be. (A socket never opens: see
// openFailureText.)
std::optional<std::string> notAFile(const struct stat& info, int fd) {
  if (S_ISFIFO(info.st_mode)) return std::string("it is a named pipe (FIFO), not a file");
  if (S_ISDIR(info.st_mode)) return std::string("it is a folder, not a file");
  if (S_ISCHR(info.st_mode) && ::isatty(fd)) return std::string("it is a terminal, not a file");
  return std::nullopt;
}

std::string openFailureText(const std::string& path, int error) {
  // A folder refuses writing with EISDIR.
  if (error == EISDIR) return "it is a folder, not a file";
  struct stat info;
  const bool named = ::stat(path.c_str(), &info) == 0;
  // A socket, or a pipe with no program at its other end, refuses a
  // non-blocking open with ENXIO, and so does a device with no device
  // behind it. The pipe may have been swapped away again by now.
  if (error == ENXIO) {
    if (named && S_ISSOCK(info.st_mode)) return "it is a socket, not a file";
    if (!named || (!S_ISCHR(info.st_mode) && !S_ISBLK(info.st_mode))) {
      return "it is a named pipe (FIFO), not a file";
    }
  }
  return std::strerror(error);
}

}  // namespace

bool writeNow(std::FILE* stream, std::string_view bytes, std::error_code& error) {
  const int fd = fileno(stream);
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing gives no reason: it counts as an I/O error.
    if (written <= 0) {
      error = written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A standard stream closed at start needs nothing: a case file is opened on
// a descriptor of its own and put in place with dup2, so the stream's old
// descriptor is never closed by a failed open, nor taken by another file.
void prepareProcess() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

std::optional<std::string> reopenCaseFile(std::FILE* stream, const std::string& path,
                                          bool forWriting) {
  const int target = fileno(stream);
  // Whatever stdio still holds for the stream (input read ahead, output a
  // failed write left) belongs to the last case: none of it may reach this.
  __fpurge(stream);
  std::clearerr(stream);
  // Non-blocking, so that a pipe swapped in for the file is seen, not waited on.
  const int flags = (forWriting ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_NOCTTY | O_NONBLOCK;
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0 && errno == EMFILE) {
    // No descriptor to spare (a limit of three): the stream's own serves.
    ::close(target);
    fd = ::open(path.c_str(), flags, 0666);
  }
  if (fd < 0) {
    const int error = errno;
    pointAtNull(target);
    return openFailureText(path, error);
  }
  struct stat info;
  std::optional<std::string> refused;
  if (::fstat(fd, &info) != 0) {
    refused = std::strerror(errno);
  } else {
    refused = notAFile(info, fd);
  }
  if (refused) {
    ::close(fd);
    pointAtNull(target);
    return refused;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (fd != target) {
    if (::dup2(fd, target) < 0) {
      const int error = errno;
      ::close(fd);
      pointAtNull(target);
      return std::string(std::strerror(error));
    }
    ::close(fd);
  }
  return std::nullopt;
}

std::error_code settleFile(std::FILE* stream) {
  if (std::fflush(stream) != 0) return lastError();
  const int fd = fileno(stream);
  // Every close of a descriptor asks the file system to flush the file; the
  // stream keeps its own descriptor until the next case's reopen.
  const int copy = ::dup(fd);
  if (copy >= 0) return ::close(copy) == 0 ? std::error_code() : lastError();
  if (errno != EMFILE) return lastError();
  // No descriptor to spare: a sync asks the file system the same. A device
  // or pipe has nothing to write back.
  if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS) return {};
  return lastError();
}

std::string errorText(const std::error_code& error) { return std::strerror(error.value()); }

std::size_t readSome(std::FILE* in, char* into, std::size_t size, std::error_code& error) {
  errno = 0;
  const std::size_t got = std::fread(into, 1, size, in);
  if (got < size && std::ferror(in)) {
    error = errno != 0 ? lastError() : std::make_error_code(std::errc::io_error);
  }
  return got;
}

std::string readFailureText(const std::error_code& error) { return errorText(error); }

}  // namespace common
