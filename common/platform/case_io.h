// How the programs reach their case files: one small type, CaseFile, that
// points a standard stream at a case file, writes a line at once, reads in
// blocks and closes the file, checked; and one error value for what failed,
// with the words of the report. One header, with a source for POSIX and one
// for Windows; where they differ, the comments say which is which
// ("POSIX:", "Windows:").
#ifndef COMMON_PLATFORM_CASE_IO_H_
#define COMMON_PLATFORM_CASE_IO_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace common {

// The code of a case file the kit itself refuses (a folder, a named pipe,
// another case file of the run): the words say why. Its category is
// refusalCategory(); it is never a code of the system's.
std::error_code refusedCode();
const std::error_category& refusalCategory();

// What went wrong with a case file, as one value: what was being done, the
// code (the system's, or refusedCode()), and the words for it. There is no
// error of nothing: each is made with all three.
struct CaseFileError {
  enum class Step { kOpenForReading, kOpenForWriting, kRead, kWrite };
  Step step;
  std::error_code code;
  std::string words;

  CaseFileError(Step what, std::error_code why, std::string said)
      : step(what), code(why), words(std::move(said)) {}

  // The error of `step` with the system's `code`, in the platform's words.
  static CaseFileError of(Step step, std::error_code code);
  // The kit's own refusal at `step`, with its words.
  static CaseFileError refused(Step step, std::string words);

  // The report's message: what could not be done, then why.
  std::string message() const;
};

// What tells one file from another, whatever its name: a hard link and a
// symbolic link lead to the same file. POSIX: device and inode. Windows:
// volume serial number and file index.
struct FileId {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const FileId& other) const {
    return volume == other.volume && index == other.index;
  }
};

// A file of the run that a case file must not be, and its case path.
struct RunFile {
  FileId id;
  std::string path;
};

// The identity of the regular file `path` leads to; none for anything else
// (nothing there, a folder, a device).
std::optional<FileId> fileIdOf(const std::string& path);

// What a regular file whose identity is `id` must not be, in words: the
// file the reports go to (`reports`, if that is a regular file), which would
// lose them or be read as a case, or one of `others`, which would be
// written over. None when it is neither. For the platform sources.
std::optional<std::string> sameAsAnother(const FileId& id, const std::optional<FileId>& reports,
                                         const std::vector<RunFile>& others);

// Words for a file that another program holds (Windows: a sharing
// violation, a locked range; POSIX: a lease not given back in time).
extern const char kHeldFileWords[];

// One case file, reached through a standard stream: standard output for
// writing, standard input for reading. A case opens its files, uses them
// and closes them before the next case opens its own, so that a stream
// never holds an earlier case's file. Writes go to the system at once.
// Every failure of the file's life is kept, and close() tells the first.
class CaseFile {
 public:
  enum class Mode { kRead, kWrite };

  CaseFile() = default;
  // Lets go of the file unchecked if close() was not called (an exception
  // on its way out of a case, already told).
  ~CaseFile();
  CaseFile(const CaseFile&) = delete;
  CaseFile& operator=(const CaseFile&) = delete;

  // Points standard input (kRead) or standard output (kWrite) at the case
  // file `path`, opened for reading, or for writing (created, and truncated
  // only once nothing below refused it and it is on its stream). Refused,
  // with nothing written: a regular file that is one of `others`, or the
  // file the reports go to; a folder. A device that reads as a file (NUL,
  // /dev/null) is taken.
  // POSIX: what was opened is looked at, not the name, so a file swapped for
  // another mid-run changes nothing: a named pipe, a socket or a terminal
  // is refused without waiting for a program at its other end. A file under
  // a lease is waited for, up to the system's lease-break time, and then
  // told as held.
  // Windows: a file another program holds is told as held; a path too long
  // for Windows says so and what to do.
  // Returns what went wrong, if anything; the file is then not open.
  // REQUIRES: this CaseFile was never opened before (one object a file), and
  // no other CaseFile holds the same stream.
  std::optional<CaseFileError> open(const std::string& path, Mode mode,
                                    const std::vector<RunFile>& others = {});

  // The identity of the open file, if it is a regular file.
  // REQUIRES: open() succeeded.
  std::optional<FileId> id() const { return id_; }

  // Hands `bytes` to the system at once (Windows: each "\n" as "\r\n").
  // Returns false if they could not all be written; close() tells why.
  // REQUIRES: the file is open for writing, and no earlier write failed.
  bool write(std::string_view bytes);

  // Reads up to `size` bytes into `into` and returns how many it read;
  // fewer only at the end of the file or on a failed read, which failed()
  // then shows and close() tells.
  // REQUIRES: the file is open for reading.
  std::size_t read(char* into, std::size_t size);

  // Whether a read or write of this file failed.
  bool failed() const { return failure_.has_value(); }

  // Lets go of the file and returns the first failure of its life: a read
  // or write that failed, or else the close itself, which is where NFS, SMB
  // and FUSE may report a write that failed (a full quota). A close that
  // fails after a read reads as "cannot read".
  // POSIX: the stream's descriptor is closed. Windows: the file's buffers
  // are written back (checked), and the stream is pointed at NUL.
  // REQUIRES: open() succeeded.
  std::optional<CaseFileError> close();

 private:
  // Keeps what went wrong at `step` with `code`, unless something already did.
  void fail(CaseFileError::Step step, std::error_code code) {
    if (!failure_) failure_ = CaseFileError::of(step, code);
  }

  Mode mode_ = Mode::kRead;
  int fd_ = -1;  // the stream's descriptor while the file is open
  std::optional<FileId> id_;
  std::optional<CaseFileError> failure_;
};

}  // namespace common

#endif  // COMMON_PLATFORM_CASE_IO_H_
