// How the programs reach their case files: one small type, CaseFile, that
// points a standard stream at a case file, writes a line at once, reads in
// blocks and closes the file checked; and one error value for what failed,
// with the words of the report. One header, with a source for POSIX and one
// for Windows.
#ifndef COMMON_CASE_IO_H_
#define COMMON_CASE_IO_H_

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace common {

// Called first in `main`, so that how the program was started changes no
// case. On POSIX a report that meets a closed pipe (`ringscore 2>&1 |
// head`), or a write past a file-size limit (`ulimit -f`), fails with EPIPE
// or EFBIG instead of ending the process half way through a case; and the
// standard input and output the shell gave are closed, since no case uses
// them: a case file that is a link to /dev/stdin or /dev/stdout then finds
// nothing there, rather than the shell's file or an earlier case's.
void prepareProcess();

// What went wrong with a case file, as one value: what was being done, the
// system's code, and the words for it (the kit's own where it has them,
// else the system's).
struct CaseFileError {
  enum class Step { kOpenForReading, kOpenForWriting, kRead, kWrite };
  Step step = Step::kWrite;
  std::error_code code;
  std::string words;

  // The error of `step` with the system's `code`, in the platform's words.
  static CaseFileError of(Step step, std::error_code code);

  // The report's message: what could not be done, then why.
  std::string message() const;
};

// One case file, reached through a standard stream: standard output for
// writing, standard input for reading. A case opens its files, uses them
// and closes them before the next case opens its own, so that a stream
// never holds an earlier case's file. Reads and writes go straight to the
// system, with no stdio buffer in between.
class CaseFile {
 public:
  enum class Mode { kRead, kWrite };

  CaseFile() = default;
  // Closes the file unchecked if close() was not called (an exception on
  // its way out of a case).
  ~CaseFile();
  CaseFile(const CaseFile&) = delete;
  CaseFile& operator=(const CaseFile&) = delete;

  // Points standard input (kRead) or standard output (kWrite) at the case
  // file `path`, opened for reading, or for writing (created or truncated).
  // What was opened is looked at, not the name, so a file swapped for
  // another mid-run changes nothing: a named pipe, a socket or a terminal is
  // refused without waiting for a program at its other end, a folder is
  // named as one, and so is the file the reports go to. A device that reads
  // as a file (/dev/null) is taken. A file under a lease is waited for, up
  // to the system's lease-break time. Returns what went wrong, if anything;
  // the file is then not open.
  // REQUIRES: no other CaseFile holds the same stream.
  std::optional<CaseFileError> open(const std::string& path, Mode mode);

  // Hands `bytes` to the system at once (on Windows, each "\n" as "\r\n").
  // Returns false if they could not all be written; error() then says why.
  // REQUIRES: the file is open for writing, and no earlier write failed.
  bool write(std::string_view bytes);

  // Reads up to `size` bytes into `into` and returns how many it read;
  // fewer only at the end of the file or on a failed read, which error()
  // then tells.
  // REQUIRES: the file is open for reading.
  std::size_t read(char* into, std::size_t size);

  // The read or write that failed, if any.
  const std::optional<CaseFileError>& error() const { return error_; }

  // Closes the file and checks the close, which is where NFS, SMB and FUSE
  // may report a write that failed (a full quota). Returns what went wrong,
  // unless a read or write of this file already failed and was told.
  // REQUIRES: open() succeeded.
  std::optional<CaseFileError> close();

 private:
  // Keeps what went wrong at `step` with `code`.
  void fail(CaseFileError::Step step, std::error_code code) {
    error_ = CaseFileError::of(step, code);
  }

  Mode mode_ = Mode::kRead;
  int fd_ = -1;  // the stream's descriptor while the file is open
  std::optional<CaseFileError> error_;
};

// The words for `error`, as the system gives them.
std::string errorText(const std::error_code& error);

// Windows opens no path of 260 characters or more unless its long-path
// setting is on (the programs' manifest takes it up where it is). For a
// case file that could not be opened, whose full path is `fullLength`
// characters long: words that say so and what to do, or none for a
// shorter path.
inline std::optional<std::string> longPathAdvice(std::size_t fullLength) {
  constexpr std::size_t kMaxPath = 260;
  if (fullLength < kMaxPath) return std::nullopt;
  return "the path is " + std::to_string(fullLength) +
         " characters long, longer than Windows allows (259); move the exercise folder to a "
         "shorter path, or turn on long paths in Windows";
}

}  // namespace common

#endif  // COMMON_CASE_IO_H_
