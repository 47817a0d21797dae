// How the programs reach their case files: one small type, CaseFile, that
// points a standard stream at a case file, writes a line at once, reads in
// blocks and closes the file, checked; one error value for what failed, with
// the words of the report; and the ledger of a run's files, which every open
// is held against. One header, with a source for POSIX and one
// for Windows; where they differ, the comments say which is which
// ("POSIX:", "Windows:").
#ifndef COMMON_PLATFORM_CASE_IO_H_
#define COMMON_PLATFORM_CASE_IO_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace common {

// What went wrong with a case file, as one value: what was being done, and
// why: the system's words, or one of the kit's own refusals. There is no
// error of nothing: each is made with both.
struct CaseFileError {
  enum class Step { kOpenForReading, kOpenForWriting, kRead, kWrite };
  enum class Reason {
    kSystem,       // the system's words, in `value`
    kSameFile,     // another file of the run, named in `value`
    kFolder,       //
    kNamedPipe,    // POSIX
    kSocket,       // POSIX
    kTerminal,     // POSIX
    kReportsFile,  // the file standard error goes to
    kHeld,         // another program holds it
    kOtherRun,     // another run of the kit held it past the wait
    kReadOnly,     // Windows
    kPathTooLong,  // Windows: the full path's length in `value`
  };
  struct Why {
    Reason reason;
    std::string value;
  };
  Step step;
  Why why;

  CaseFileError(Step what, Why because) : step(what), why(std::move(because)) {}

  // The report's message, from the catalogue.
  std::string message() const;
};

// What tells one file from another, whatever its name: a hard link and a
// symbolic link lead to the same file. POSIX: device and inode. Windows:
// volume serial number and file index. Some network and virtual-machine
// shares, and FUSE file systems, give an index of 0: such a file's identity
// is unknown, and it is the same as no other.
struct FileId {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool known() const { return index != 0; }
  // Unknown identities are never equal.
  bool operator==(const FileId& other) const {
    return known() && volume == other.volume && index == other.index;
  }
};

class FileLedger;
class CaseFile;

// Where a case's output lines go: a case file or, for tests and fuzzing,
// memory. Both programs write through one, so a test of what a case writes
// needs no file. Inline: ringscore writes once for every ring string.
class CaseOutput {
 public:
  // REQUIRES: `file` is open for writing and outlives this object.
  explicit CaseOutput(CaseFile* file) : file_(file) {}
  // Memory that takes up to `room` bytes in all, as a full disk would: a
  // write that does not fit writes nothing and fails.
  // REQUIRES: `memory` outlives this object.
  explicit CaseOutput(std::string* memory, std::size_t room = std::string::npos)
      : memory_(memory), room_(room) {}

  // Hands `bytes` over at once. Returns false if they could not all be
  // written; the file's close() tells why.
  // REQUIRES: no earlier write failed.
  inline bool write(std::string_view bytes);

 private:
  CaseFile* file_ = nullptr;
  std::string* memory_ = nullptr;
  std::size_t room_ = 0;
};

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
  // with nothing written: the file the reports go to; a file that `ledger`
  // says is another file of the run; a folder. A device that reads as a
  // file (NUL, /dev/null) is taken. While another run holds the file (each
  // run holds its open case files: shared to read, alone to write), it is
  // waited for, up to the ledger's wait, and then told as used by another
  // run; so two runs in one folder never write into each other's files.
  // The file opened is added to `ledger`.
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
  std::optional<CaseFileError> open(const std::string& path, Mode mode, FileLedger& ledger);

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
  // POSIX: the stream's descriptor is closed. Windows: a file's buffers are
  // written back (checked), and the stream's descriptor is closed.
  // REQUIRES: open() succeeded.
  std::optional<CaseFileError> close();

 private:
  // Keeps what went wrong at `step` with `code`, unless something already did.
  void fail(CaseFileError::Step step, std::error_code code);

  Mode mode_ = Mode::kRead;
  int fd_ = -1;        // the stream's descriptor while the file is open
  bool file_ = false;  // it is a file on a disk, not a device
  std::optional<CaseFileError> failure_;
};

// The files of one run: every case file it reads or writes, each known by
// its path from the start and by its identity once opened. No case file of a
// run may be another one, under another name (a link, or a link made while
// the run goes on): a file written must be none of the run's files, and a
// file read none that the run wrote. Reading one file twice harms nothing,
// and is allowed. Files of unknown identity, and devices, are held against
// nothing. Opening a file it was given allocates nothing, so a case leaves
// no memory behind for the next.
class FileLedger {
 public:
  // How long an open waits for another run that holds the file: longer than
  // any run holds a case file, on any disk.
  static constexpr std::chrono::milliseconds kOtherRunWait{60 * 1000};

  // `reads` and `writes`: the paths of every case file the run reads and
  // writes, in every case.
  explicit FileLedger(const std::vector<std::string>& reads = {},
                      const std::vector<std::string>& writes = {},
                      std::chrono::milliseconds otherRunWait = kOtherRunWait);

  // A file of the run, and the name the run knows it by.
  struct Named {
    FileId id;
    std::string path;
  };

  // The files the run reads, as their names lead now. Taken before an open
  // for writing: the open itself may change where a name leads (a link to
  // /dev/stdin, while the new file is on descriptor 0).
  std::vector<Named> toRead() const;

  // Why the file `id`, opened as `mode`, may not be a case file of
  // this run, `toRead` being what toRead() gave before the open; none if it
  // may.
  std::optional<CaseFileError::Why> refusal(const FileId& id, CaseFile::Mode mode,
                                            const std::vector<Named>& toRead = {}) const;

  // Notes that the run opened the file `id` as `path`, as `mode`.
  void add(const FileId& id, const std::string& path, CaseFile::Mode mode);

  std::chrono::milliseconds otherRunWait() const { return otherRunWait_; }

 private:
  struct Entry {
    Named file;
    bool written;
    bool opened;
  };
  std::vector<Entry> files_;
  std::chrono::milliseconds otherRunWait_;
};

inline bool CaseOutput::write(std::string_view bytes) {
  if (memory_ != nullptr) {
    if (bytes.size() > room_ - memory_->size()) return false;
    memory_->append(bytes);
    return true;
  }
  return file_->write(bytes);
}

}  // namespace common

#endif  // COMMON_PLATFORM_CASE_IO_H_
