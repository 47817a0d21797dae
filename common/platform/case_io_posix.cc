// Case files on POSIX: each is opened on a descriptor of its own, looked at,
// and only then put on the standard stream's descriptor.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <utility>

#include "common/platform/case_io.h"
#include "common/platform/case_io_shared.h"
#include "common/platform/platform.h"

namespace common {

namespace {

using Step = CaseFileError::Step;
using Reason = CaseFileError::Reason;
using Why = CaseFileError::Why;

std::error_code errnoCode(int error) { return {error, std::generic_category()}; }

FileId idOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// The file the reports go to, as no case file may be: standard error, where
// it is a file, a named pipe or a socket. (A device, such as /dev/null,
// holds nothing to lose; standard error opened only for reading takes no
// reports, so it may be read as a case.)
std::optional<FileId> reportsFile() {
  const int flags = ::fcntl(STDERR_FILENO, F_GETFL);
  struct stat reports;
  if ((flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) || ::fstat(STDERR_FILENO, &reports) != 0) {
    return std::nullopt;
  }
  if (!S_ISREG(reports.st_mode) && !S_ISFIFO(reports.st_mode) && !S_ISSOCK(reports.st_mode)) {
    return std::nullopt;
  }
  return idOf(reports);
}

// What an opened case file must not be, by what it is. (A socket never
// opens: see openFailure.)
std::optional<Why> notACaseFile(const struct stat& info, int fd) {
  if (reportsFile() == idOf(info)) return Why{Reason::kReportsFile, ""};
  if (S_ISFIFO(info.st_mode)) return Why{Reason::kNamedPipe, ""};
  if (S_ISDIR(info.st_mode)) return Why{Reason::kFolder, ""};
  if (S_ISCHR(info.st_mode) && ::isatty(fd)) return Why{Reason::kTerminal, ""};
  return std::nullopt;
}

Why openFailure(const std::string& path, int error) {
  // A folder refuses writing with EISDIR.
  if (error == EISDIR) return {Reason::kFolder, ""};
  // Still under a lease once the system's time for giving it back is up.
  if (error == EWOULDBLOCK) return {Reason::kHeld, ""};
  // A socket, or a pipe with no program at its other end, refuses a
  // non-blocking open with ENXIO; so may a device with nothing behind it,
  // or a file system of its own accord. It is named only when the name is
  // seen to be one: a pipe may have been swapped away again by now.
  struct stat info;
  if (error == ENXIO && ::stat(path.c_str(), &info) == 0) {
    if (reportsFile() == idOf(info)) return {Reason::kReportsFile, ""};
    if (S_ISSOCK(info.st_mode)) return {Reason::kSocket, ""};
    if (S_ISFIFO(info.st_mode)) return {Reason::kNamedPipe, ""};
  }
  return {Reason::kSystem, errorText(errnoCode(error))};
}

// How long the system gives a lease holder to give a file back.
std::chrono::seconds leaseBreakTime() {
  std::ifstream setting("/proc/sys/fs/lease-break-time");
  long seconds = 45;  // Linux's default
  setting >> seconds;
  return std::chrono::seconds(seconds > 0 ? seconds : 0);
}

// Opens `path` with `flags`, which hold O_NONBLOCK. A file under a lease
// (an NFS server's delegation, a Samba oplock) refuses such an open with
// EWOULDBLOCK, but the open has asked the holder to give it back: it is
// tried again until that is done or the system's time for it is up, as an
// ordinary open would wait. Each try is non-blocking, so a pipe swapped in
// meanwhile is still refused, not waited on.
int openCaseFile(const char* path, int flags) {
  int fd = ::open(path, flags, 0666);
  if (fd >= 0 || errno != EWOULDBLOCK) return fd;
  const auto deadline =
      std::chrono::steady_clock::now() + leaseBreakTime() + std::chrono::seconds(1);
  const struct timespec pause = {0, 10 * 1000 * 1000};
  do {
    ::nanosleep(&pause, nullptr);
    fd = ::open(path, flags, 0666);
  } while (fd < 0 && errno == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline);
  return fd;
}

// Waits while another run holds the file `fd` (shared to read, alone to
// write), up to `wait`, checking every 10 ms. Returns false if it still holds
// it then. The lock stays with the file until its last descriptor closes. A
// file system without locks has nothing to wait for.
bool outwaitOtherRuns(int fd, bool forWriting, std::chrono::milliseconds wait) {
  const int operation = (forWriting ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  const struct timespec pause = {0, 10 * 1000 * 1000};
  for (;;) {
    if (::flock(fd, operation) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    ::nanosleep(&pause, nullptr);
  }
}

}  // namespace

namespace case_io {

CaseFileError errorOf(CaseFileError::Step step, const std::error_code& code) {
  return {step, {Reason::kSystem, errorText(code)}};
}

std::optional<FileId> idOfPath(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return idOf(info);
}

}  // namespace case_io

CaseFile::~CaseFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<CaseFileError> CaseFile::open(const std::string& path, Mode mode,
                                            FileLedger& ledger) {
  mode_ = mode;
  const bool forWriting = mode == Mode::kWrite;
  const Step step = forWriting ? Step::kOpenForWriting : Step::kOpenForReading;
  const int target = forWriting ? STDOUT_FILENO : STDIN_FILENO;
  // Non-blocking, so that a pipe swapped in for the file is seen, not
  // waited on. Not truncated until what was opened has been looked at.
  const int flags = (forWriting ? O_WRONLY | O_CREAT : O_RDONLY) | O_NOCTTY | O_NONBLOCK;
  const auto toRead = forWriting ? ledger.toRead() : std::vector<FileLedger::Named>{};
  const int fd = openCaseFile(path.c_str(), flags);
  if (fd < 0) {
    const int error = errno;
    return CaseFileError{step, openFailure(path, error)};
  }
  // Opened on a descriptor of its own and only then put on the stream's, so
  // that a file refused leaves nothing there.
  const auto refuse = [fd, step](Why why) {
    ::close(fd);
    return CaseFileError{step, std::move(why)};
  };
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return case_io::errorOf(step, errnoCode(error));
  }
  if (auto refused = notACaseFile(info, fd)) return refuse(std::move(*refused));
  const bool regular = S_ISREG(info.st_mode);
  const FileId id = regular ? idOf(info) : FileId{};
  if (auto refused = ledger.refusal(id, mode, toRead)) return refuse(std::move(*refused));
  if (regular && !outwaitOtherRuns(fd, forWriting, ledger.otherRunWait())) {
    return refuse({Reason::kOtherRun, ""});
  }
  // A device may heed O_NONBLOCK; the case reads and writes as any program.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (fd != target) {
    const bool moved = ::dup2(fd, target) >= 0;
    // EBADF: the stream's descriptor lies beyond the open-file limit.
    const int error = errno == EBADF ? EMFILE : errno;
    ::close(fd);
    if (!moved) return case_io::errorOf(step, errnoCode(error));
  }
  // Only now, in place, is an old file emptied.
  if (forWriting && regular && ::ftruncate(target, 0) != 0) {
    const int error = errno;
    ::close(target);
    return case_io::errorOf(step, errnoCode(error));
  }
  fd_ = target;
  file_ = regular;
  ledger.add(id, path, mode);
  return std::nullopt;
}

bool CaseFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      // A write that takes nothing gives no reason: it counts as an I/O error.
      fail(Step::kWrite,
           written < 0 ? errnoCode(errno) : std::make_error_code(std::errc::io_error));
      return false;
    }
  }
  return true;
}

std::size_t CaseFile::read(char* into, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd_, into + got, size - got);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      fail(Step::kRead, errnoCode(errno));
      break;
    }
  }
  return got;
}

std::optional<CaseFileError> CaseFile::close() {
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) fail(mode_ == Mode::kWrite ? Step::kWrite : Step::kRead, errnoCode(errno));
  return std::exchange(failure_, std::nullopt);
}

}  // namespace common
