// What the POSIX and the Windows source of case_io give case_io.cc: the
// error of a failed step, and a file's identity by its name. For those
// sources alone.
#ifndef COMMON_PLATFORM_CASE_IO_SHARED_H_
#define COMMON_PLATFORM_CASE_IO_SHARED_H_

#include <optional>
#include <string>
#include <system_error>

#include "common/platform/case_io.h"

namespace common {
namespace case_io {

// The error of `step` with the system's `code`, in the platform's words.
CaseFileError errorOf(CaseFileError::Step step, const std::error_code& code);

// The identity of the regular file `path` leads to now; none for anything
// else (nothing there, a folder, a device).
std::optional<FileId> idOfPath(const std::string& path);

}  // namespace case_io
}  // namespace common

#endif  // COMMON_PLATFORM_CASE_IO_SHARED_H_
