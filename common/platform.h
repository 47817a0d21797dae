// The one place that knows the platform the programs run on: the directory
// separator of the case paths, text mode's Ctrl-Z, the file descriptor behind
// a stream, the signal a closed pipe raises, the words for a file that cannot
// be opened or read, how names are spelled in messages, and the Windows
// console.
//
// On Windows the natural way to run a program is to double-click it in
// Explorer, which gives it a console window of its own that closes the moment
// the program exits, taking its reports with it. So a run that reported
// anything and is alone in its console waits, for a while, for Enter before it
// ends. A run started from a shell or a script shares that shell's console and
// never waits; on other platforms nothing waits.
#ifndef COMMON_PLATFORM_H_
#define COMMON_PLATFORM_H_

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace common {

#ifdef _WIN32
inline constexpr char kDirSeparator = '\\';
// Text mode on Windows ends a file at a Ctrl-Z byte (0x1A).
inline constexpr bool kCtrlZEndsText = true;
// Authors copy the .exe into each exercise folder; elsewhere the programs
// are installed and run by name.
inline constexpr bool kProgramIsCopiedIntoFolders = true;
#else
inline constexpr char kDirSeparator = '/';
inline constexpr bool kCtrlZEndsText = false;
inline constexpr bool kProgramIsCopiedIntoFolders = false;
#endif

// Hands `bytes` to the operating system at once, through the file descriptor
// behind `stream`, with no stdio buffer in between: a line written so costs
// one system call and little else. On Windows a text-mode stream still turns
// each "\n" into "\r\n". Returns false, and sets `error` to what went wrong,
// if the bytes could not all be written. (An out value, as std::filesystem
// has them: a score line costs no error value built on success.)
// REQUIRES: `stream` has a file descriptor, and its own buffer holds nothing.
bool writeNow(std::FILE* stream, std::string_view bytes, std::error_code& error);

// Called first in `main`, so that how the program was started changes no
// case. A standard stream that was closed (`ringscore <&-`, as some job
// runners start programs) gets the null device, so no case file lands on
// its descriptor and no report names the closing of it. On POSIX a report
// that meets a closed pipe (`ringscore 2>&1 | head`), or a write past a
// file-size limit (`ulimit -f`), fails with EPIPE or EFBIG instead of
// ending the process half way through a case.
void prepareProcess();

// Writes one report line, and its line end, to standard error. On a Windows
// console it goes as UTF-16, so a folder named José or Иван shows as
// Explorer shows it; anywhere else the UTF-8 bytes go as they are. A line
// that cannot be written is lost.
void writeReportLine(std::string_view line);

// Points `stream` at the case file `path`, opened for writing (created or
// truncated) or for reading, in binary. Returns why it could not, in the
// words of the report after "cannot open for ...: "; the stream then reads
// or writes nothing of an earlier case. What was opened is looked at, not
// the name, so a file swapped for another mid-run changes nothing: a named
// pipe, a socket or a terminal is refused without waiting for a program at
// its other end, and a folder is named as one. A device that reads as a
// file (/dev/null) is taken.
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

// `path` as text for a message, in UTF-8 on every platform. On Windows a
// name that UTF-8 cannot spell (NTFS allows an unpaired surrogate) shows a
// replacement character there.
std::string pathText(const std::filesystem::path& path);

// The working folder as an absolute path, as pathText spells it; sets
// `error` when the system cannot tell it (ENOENT: it was deleted).
std::string currentFolderText(std::error_code& error);

// Reads up to `size` bytes of `in` into `into`, and returns how many it
// read; fewer only at the end of the file or on a failed read, which sets
// `error`.
// REQUIRES: `in` is open for reading.
std::size_t readSome(std::FILE* in, char* into, std::size_t size, std::error_code& error);

// Why reading an open file failed: the system's words for `error`, except
// on Windows for a part of the file that another program has locked, which
// reads as a file another program holds.
std::string readFailureText(const std::error_code& error);

// How long a run kept open waits for Enter. An unattended run that got a
// console of its own (a scheduled task) still ends by itself.
inline constexpr int kWaitForEnterMinutes = 5;

// What decides whether a run keeps its window open.
struct ConsoleFacts {
  bool reported = false;        // the run reported at least one problem
  bool aloneInConsole = false;  // no shell or other program shares the console
  bool inputIsConsole = false;  // standard input, as the process got it, is that console
  bool errorIsConsole = false;  // standard error, where the reports went, is that console
};

// True when the reports are on the window, would vanish with it, and
// someone can answer.
inline bool shouldWaitForEnter(const ConsoleFacts& facts) {
  return facts.reported && facts.aloneInConsole && facts.inputIsConsole && facts.errorIsConsole;
}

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

// Called once, at the end of `main`, after every report. On Windows, when
// shouldWaitForEnter holds, lets go of the last case's files, prints one
// line saying to press Enter and waits for Enter, at most
// kWaitForEnterMinutes. Elsewhere it does nothing.
void keepReportsOnScreen(std::string_view program, bool reported);

}  // namespace common

#endif  // COMMON_PLATFORM_H_
