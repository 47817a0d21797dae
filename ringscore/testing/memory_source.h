// A reader's source that hands out the bytes of a string, as a file would,
// and may then fail the way a bad disk or a dropped network share does: for
// the tests of reading, with no failing device needed.
#ifndef RINGSCORE_TESTING_MEMORY_SOURCE_H_
#define RINGSCORE_TESTING_MEMORY_SOURCE_H_

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "ringscore/token_reader.h"

namespace ringscore_testing {

// Gives `bytes`; when they run out, ends the input, or with `failAtEnd`
// fails the read instead (the read that returns the last bytes fails too,
// as a short read does).
inline ringscore::TokenReader::Source memorySource(std::string bytes, bool failAtEnd = false) {
  auto rest = std::make_shared<std::string>(std::move(bytes));
  return [rest, failAtEnd](char* into, std::size_t size, bool& failed) {
    const std::size_t given = std::min(size, rest->size());
    std::memcpy(into, rest->data(), given);
    rest->erase(0, given);
    if (given < size && failAtEnd) failed = true;
    return given;
  };
}

}  // namespace ringscore_testing

#endif  // RINGSCORE_TESTING_MEMORY_SOURCE_H_
