// What differs between the platforms the programs run on, as facts: the
// directory separator of the case paths, text mode's Ctrl-Z, whether authors
// copy the programs into exercise folders, whether names match whatever
// their case, how names are spelled in messages, the system's words for an
// error, and how the process is set up. How case files are opened, written
// and read is case_io.h's; the report line and the console are console.h's.
#ifndef COMMON_PLATFORM_PLATFORM_H_
#define COMMON_PLATFORM_PLATFORM_H_

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace common {

#ifdef _WIN32
inline constexpr char kDirSeparator = '\\';
// Text mode on Windows ends a file at a Ctrl-Z byte (0x1A).
inline constexpr bool kCtrlZEndsText = true;
// Authors copy the .exe into each exercise folder; elsewhere the programs
// are installed and run by name.
inline constexpr bool kProgramIsCopiedIntoFolders = true;
// Windows finds a file whatever the case of its name.
inline constexpr bool kNamesIgnoreCase = true;
#else
inline constexpr char kDirSeparator = '/';
inline constexpr bool kCtrlZEndsText = false;
inline constexpr bool kProgramIsCopiedIntoFolders = false;
inline constexpr bool kNamesIgnoreCase = false;
#endif

// `path` as text for a message, in UTF-8 on every platform. On Windows a
// name that UTF-8 cannot spell (NTFS allows an unpaired surrogate) shows a
// replacement character there.
std::string pathText(const std::filesystem::path& path);

// The working folder as an absolute path, as pathText spells it; sets
// `error` when the system cannot tell it (ENOENT: it was deleted).
std::string currentFolderText(std::error_code& error);

// Called first in `main`, so that how the program was started changes no
// case. POSIX: a report that meets a closed pipe (`ringscore 2>&1 | head`),
// or a write past a file-size limit (`ulimit -f`), fails with EPIPE or
// EFBIG instead of ending the process half way through a case; and the
// standard input and output the shell gave are closed, since no case uses
// them: a case file that is a link to /dev/stdin or /dev/stdout then finds
// nothing there, rather than the shell's file or an earlier case's.
// Windows: nothing to do.
void prepareProcess();

// The words for `error`, as the system gives them, on one line and without
// a final full stop. Windows: in the language Windows is set to.
std::string errorText(const std::error_code& error);

// `words` as one line of a report: line ends become spaces, and trailing
// spaces and a final full stop (".", or the ideographic U+3002 of Chinese
// and Japanese) go.
std::string asOneLine(std::string words);

// Windows opens no path of kMaxPath characters or more unless its
// long-path setting is on (the programs' manifest takes it up where it is).
inline constexpr std::size_t kMaxPath = 260;
inline constexpr bool tooLongForWindows(std::size_t fullLength) { return fullLength >= kMaxPath; }

}  // namespace common

#endif  // COMMON_PLATFORM_PLATFORM_H_
