// Pointing a standard stream at a case file, as both drivers do for every
// case, and what to say when a case file the author meant to give is not
// where it must be.
#ifndef COMMON_CASE_FILE_H_
#define COMMON_CASE_FILE_H_

#include <cstdio>
#include <optional>
#include <string>

namespace common {

// Reopens `stream` onto `path` with `mode`. Returns why it could not, in the
// words of the report after "cannot open for …: ". A named pipe (FIFO) is
// refused without opening it: the open would wait for good for a program at
// its other end.
std::optional<std::string> redirect(std::FILE* stream, const std::string& path, const char* mode);

// For a file that is missing: words to add to the report when its folder
// holds a file the author probably meant, one that Explorer shows under the
// wanted name ("input02.txt.txt") or whose name differs only in case. ""
// when there is none, or the file is there.
std::string lookAlikeHint(const std::string& path);

}  // namespace common

#endif  // COMMON_CASE_FILE_H_
