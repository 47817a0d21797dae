// What to say when a case file the author meant to give is not where it
// must be.
#ifndef RINGSCORE_LOOK_ALIKE_H_
#define RINGSCORE_LOOK_ALIKE_H_

#include <optional>
#include <string>

#include "common/platform/case_io.h"

namespace ringscore {

// For a ring-case file at `path` that could not be opened, `error` saying
// why: when it is missing and its folder holds a file the author probably
// meant (one that Explorer shows under the wanted name, "input02.txt.txt",
// or whose name differs only in case), the report's message, which names
// that file and what to do. None when there is no such file, the file is
// there, or the open was refused for a reason of the kit's own.
std::optional<std::string> lookAlikeHint(const std::string& path,
                                         const common::CaseFileError& error);

}  // namespace ringscore

#endif  // RINGSCORE_LOOK_ALIKE_H_
