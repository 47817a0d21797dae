// The folders a program needs in its working folder. The programs work in the
// folder they are started in and create no folder, so a program started
// anywhere else (where it was unpacked, or inside the ZIP) fails every case;
// one more line then says where it looked and what to do.
#ifndef COMMON_RUN_FOLDERS_H_
#define COMMON_RUN_FOLDERS_H_

#include <string_view>
#include <vector>

#include "common/messages/problem.h"

namespace common {

// When any of `needed` is not a folder in the working folder: the problems
// that name the working folder as an absolute path and say what to do. One
// names every missing folder, and says to make them there or run `program`
// in the exercise folder; a file or a dangling link where a folder belongs,
// and a folder that cannot be looked in (a link in a loop), each get one of
// their own. A working folder the program may not look in, or one that is
// gone, is reported as that instead. Empty when all is well.
std::vector<Problem> missingFolders(std::string_view program,
                                    const std::vector<std::string_view>& needed);

}  // namespace common

#endif  // COMMON_RUN_FOLDERS_H_
