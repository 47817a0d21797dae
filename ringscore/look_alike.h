// What to say when a case file the author meant to give is not where it
// must be.
#ifndef RINGSCORE_LOOK_ALIKE_H_
#define RINGSCORE_LOOK_ALIKE_H_

#include <string>

namespace ringscore {

// For a file that is missing: words to add to the report when its folder
// holds a file the author probably meant, one that Explorer shows under the
// wanted name ("input02.txt.txt") or whose name differs only in case. ""
// when there is none, or the file is there.
std::string lookAlikeHint(const std::string& path);

}  // namespace ringscore

#endif  // RINGSCORE_LOOK_ALIKE_H_
