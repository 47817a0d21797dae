// What differs between the platforms the programs run on, as facts: the
// directory separator of the case paths, text mode's Ctrl-Z, whether authors
// copy the programs into exercise folders, whether names match whatever
// their case, and how names are spelled in messages. How case files are opened, written and read is
// case_io.h's; the report line and the console are console.h's.
#ifndef COMMON_PLATFORM_H_
#define COMMON_PLATFORM_H_

#include <filesystem>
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

}  // namespace common

#endif  // COMMON_PLATFORM_H_
