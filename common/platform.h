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
#include <string>
#include <string_view>
#include <system_error>

namespace common {

#ifdef _WIN32
inline constexpr char kDirSeparator = '\\';
// Text mode on Windows ends a file at a Ctrl-Z byte (0x1A).
inline constexpr bool kCtrlZEndsText = true;
#else
inline constexpr char kDirSeparator = '/';
inline constexpr bool kCtrlZEndsText = false;
#endif

// Hands `bytes` to the operating system at once, through the file descriptor
// behind `stream`, with no stdio buffer in between: a line written so costs
// one system call and little else. On Windows a text-mode stream still turns
// each "\n" into "\r\n". A stream with no descriptor (one in memory) gets the
// bytes through stdio and a flush. Returns false, with errno set, if the
// bytes could not all be written.
// REQUIRES: `stream`'s own buffer holds nothing.
bool writeNow(std::FILE* stream, std::string_view bytes);

// Called first in `main`. A report that meets a closed pipe (`ringscore 2>&1
// | head`) is lost, and nothing else: on POSIX the write then fails with
// EPIPE instead of ending the process with SIGPIPE half way through a case.
void surviveClosedPipes();

// Writes one report line, and its line end, to standard error. On a Windows
// console it goes as UTF-16, so a folder named José or Иван shows as
// Explorer shows it; anywhere else the UTF-8 bytes go as they are. A line
// that cannot be written is lost.
void writeReportLine(std::string_view line);

// Makes the file behind `stream` complete and checks it, as closing it
// would: flushes the stream, then has the file system write the file back
// and report, which NFS, SMB and FUSE may do only at a close (a full
// quota). On POSIX it closes a duplicate of the descriptor; on Windows it
// flushes the file's buffers. The stream stays open. Returns false, with
// errno set, on failure.
// REQUIRES: `stream` is open for writing.
bool settleFile(std::FILE* stream);

// `path` as text for a message, in UTF-8 on every platform. On Windows a
// name that UTF-8 cannot spell (NTFS allows an unpaired surrogate) shows a
// replacement character there.
std::string pathText(const std::filesystem::path& path);

// The working folder as an absolute path, as pathText spells it; sets
// `error` when the system cannot tell it (ENOENT: it was deleted).
std::string currentFolderText(std::error_code& error);

// Why reading an open file failed: the system's text for `error` (an errno
// value), except on Windows for a part of the file that another program has
// locked, which reads as a file another program holds.
std::string readFailureText(int error);

// Why `path` could not be opened, in words that say what to do: the system's
// text for `error` (an errno value), except on Windows for a file that
// another program holds open (Excel does, for every file it shows), or one
// marked read-only, which the C library reports with the same errno as a
// folder the user may not write to.
// REQUIRES: called straight after the failed open, before any other call
// that may fail.
std::string openFailureText(const std::string& path, int error);

// How long a run kept open waits for Enter. An unattended run that got a
// console of its own (a scheduled task) still ends by itself.
inline constexpr int kWaitForEnterMinutes = 5;

// What decides whether a run keeps its window open.
struct ConsoleFacts {
  bool reported = false;        // the run reported at least one problem
  bool aloneInConsole = false;  // no shell or other program shares the console
  bool inputIsConsole = false;  // standard input, as the process got it, is that console
};

// True when the reports would vanish with the window and someone can answer.
inline bool shouldWaitForEnter(const ConsoleFacts& facts) {
  return facts.reported && facts.aloneInConsole && facts.inputIsConsole;
}

// Called once, at the end of `main`, after every report. On Windows, when
// shouldWaitForEnter holds, prints one line saying to press Enter and waits
// for Enter, at most kWaitForEnterMinutes. Elsewhere it does nothing.
void keepReportsOnScreen(std::string_view program, bool reported);

}  // namespace common

#endif  // COMMON_PLATFORM_H_
