// How the programs reach their case files through the standard streams:
// pointing a stream at a case file and looking at what was opened, writing a
// line at once, reading in blocks, and checking a file as its close would;
// and the words for what failed. One header, with a source for POSIX and one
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
// or EFBIG instead of ending the process half way through a case. (A
// standard stream closed at start, `ringscore <&-`, changes nothing either:
// see reopenCaseFile.)
void prepareProcess();

// Hands `bytes` to the operating system at once, through the file descriptor
// behind `stream`, with no stdio buffer in between: a line written so costs
// one system call and little else. On Windows a text-mode stream still turns
// each "\n" into "\r\n". Returns false, and sets `error` to what went wrong,
// if the bytes could not all be written. (An out value, as std::filesystem
// has them: a score line costs no error value built on success.)
// REQUIRES: `stream` has a file descriptor, and its own buffer holds nothing.
bool writeNow(std::FILE* stream, std::string_view bytes, std::error_code& error);

// Points `stream` at the case file `path`, opened for writing (created or
// truncated) or for reading, in binary. Returns why it could not, in the
// words of the report after "cannot open for ...: "; the stream then reads
// or writes nothing of an earlier case. The file is opened on a descriptor
// of its own and only then put on the stream's, so a stream closed at start
// or a failed open leaves no file on the wrong descriptor. What was opened
// is looked at, not the name, so a file swapped for another mid-run changes
// nothing: a named pipe, a socket or a terminal is refused without waiting
// for a program at its other end, and a folder is named as one. A device
// that reads as a file (/dev/null) is taken.
// REQUIRES: `stream` is stdin (for reading) or stdout (for writing).
std::optional<std::string> reopenCaseFile(std::FILE* stream, const std::string& path,
                                          bool forWriting);

// Makes the file behind `stream` complete and checks it, as closing it
// would: flushes the stream, then has the file system write the file back
// and report, which NFS, SMB and FUSE may do only at a close (a full
// quota). On POSIX it closes a duplicate of the descriptor (where no
// descriptor is spare, it syncs the file); on Windows it flushes the file's
// buffers. The stream stays open. Returns what went wrong.
// REQUIRES: `stream` is open for writing.
std::error_code settleFile(std::FILE* stream);

// The words for `error`, as the system gives them.
std::string errorText(const std::error_code& error);

// Reads up to `size` bytes of `in` into `into`, and returns how many it
// read; fewer only at the end of the file or on a failed read, which sets
// `error`.
// REQUIRES: `in` is open for reading.
std::size_t readSome(std::FILE* in, char* into, std::size_t size, std::error_code& error);

// Why reading an open file failed: the system's words for `error`, except
// on Windows for a part of the file that another program has locked, which
// reads as a file another program holds.
std::string readFailureText(const std::error_code& error);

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
