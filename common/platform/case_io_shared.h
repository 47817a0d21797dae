// What the POSIX and the Windows source of case_io share: the words of the
// kit's own refusals, and the two things each platform gives them. For those
// two sources alone.
#ifndef COMMON_PLATFORM_CASE_IO_SHARED_H_
#define COMMON_PLATFORM_CASE_IO_SHARED_H_

#include <optional>
#include <string>
#include <system_error>

#include "common/platform/case_io.h"

namespace common {
namespace case_io {

// A file that another program holds (Windows: a sharing violation, a
// locked range; POSIX: a lease not given back in time).
inline constexpr char kHeldWords[] =
    "the file is open in another program; close it there and run again";
// A file that another run of the kit still held when the wait was up.
inline constexpr char kOtherRunWords[] = "another run is using the file; let it end and run again";
// A case file that is where the reports go: it would lose them, or read
// them as a case.
inline constexpr char kReportsWords[] =
    "it is the file the reports go to (standard error), not a case file";

// The error of `step` with the system's `code`, in the platform's words.
CaseFileError errorOf(CaseFileError::Step step, const std::error_code& code);

// The identity of the regular file `path` leads to now; none for anything
// else (nothing there, a folder, a device).
std::optional<FileId> idOfPath(const std::string& path);

}  // namespace case_io
}  // namespace common

#endif  // COMMON_PLATFORM_CASE_IO_SHARED_H_
