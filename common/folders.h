// The folders a program needs in its working folder. The programs work in the
// folder they are started in and create no folder, so a program started
// anywhere else (where it was unpacked, or inside the ZIP) fails every case;
// one more line then says where it looked and what to do.
#ifndef COMMON_FOLDERS_H_
#define COMMON_FOLDERS_H_

#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/problem.h"

namespace common {

// When any of `needed` is not a folder in the working folder: the problem
// that names the working folder as an absolute path and every missing
// folder, and says to make them there or run `program` in the exercise
// folder. A working folder the program may not look in, or one that is
// gone, is reported as that instead.
std::optional<Problem> missingFolders(std::string_view program,
                                      std::initializer_list<std::string_view> needed);

}  // namespace common

#endif  // COMMON_FOLDERS_H_
