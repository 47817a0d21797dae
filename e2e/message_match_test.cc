#include "e2e/message_match.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// The names of the entries `line` is, on Linux, with the system's words
// taken to be these alone.
std::string entriesOf(const std::string& line) {
  const MessageMatcher matcher(common::msg::kLinux, {"casegen", "ringscore"},
                               {"No such file or directory", "Permission denied"});
  std::string names;
  for (const common::msg::Entry* entry : matcher.match(line)) {
    names += (names.empty() ? "" : " ") + std::string(entry->name);
  }
  return names;
}

// Each line is its one entry, each place a value of its type; words that
// are no entry's, or a place that holds what its type cannot, are none.
TEST(MessageMatcherTest, ALineIsOneEntryWithEachPlaceOfItsType) {
  const struct {
    std::string line;
    std::string entries;
  } rows[] = {
      {"ringscore: inputs/input02.txt:4: ring string \"R3G\" has an odd length", "ring-odd-length"},
      {"ringscore: inputs/input02.txt: ring string \"R3G\" has an odd length", ""},  // no line
      {"casegen: inputs/input02.txt:4: ring string \"R3G\" has an odd length", ""},  // no program's
      {"ringscore: in: cannot open for writing: it is a socket, not a file", "write-socket"},
      // The kit's refusal reworded is no system's words either.
      {"ringscore: in: cannot open for writing: a socket is not a file", ""},
      {"ringscore: in: cannot open for writing: No such file or directory",
       "open-for-writing-failed"},
      {"ringscore: in:2: ring string \"R\\xE2\\x80\\x8B\" holds a zero-width space (U+200B) at "
       "column 2",
       "ring-named"},
      {"ringscore: in:2: ring string \"R\\xE2\\x80\\x8B\" holds a zero-width joiner (U+200B) at "
       "column 2",
       ""},
      {"ringscore: in:2: ring string \"R0#0\" has a hash mark \"#\" at column 3, where a colour "
       "letter belongs",
       ""},
      {"ringscore: in:2: ring string \"R0\\\"0\" has a punctuation mark \"\\\"\" at column 3, "
       "where "
       "a colour letter belongs",
       "ring-colour-place"},
      {"ringscore: in:2: ring string \"R0\"0\" has an odd length", ""},  // a bare quote in a quote
      {"ringscore: in:1: count \"\\x00\\x00\\x00...\" (all \\x00 bytes) is not a decimal integer",
       "count-not-integer"},
      {"ringscore: in:2: ring string \"R0\" holds a character that is not ASCII (U+E9) at column 3",
       ""},  // a code point of two digits
      {"ringscore: in:2: ring string \"R0\" holds a byte that is no UTF-8 (\\xd0) at column 3; the "
       "file may have been saved as ANSI: save it as UTF-8",
       ""},  // a byte in small letters
      {"ringscore: in:2: ring string \"R0\" has a rod at column 03 that is not a digit 0 to 9", ""},
      // Singular and plural each with their own count.
      {"ringscore: in: expected 1 ring string, found 0", "ended-early"},
      {"ringscore: in: expected 2 ring strings, found 0", "ended-early"},
      {"ringscore: in: expected 2 ring string, found 0", ""},
      {"ringscore: in: 1 more ring strings have problems that are not shown; they are scored as "
       "the ones above",
       ""},
      {"ringscore: /home/ann: no folders inputs and outputs here; make them here if this is the "
       "exercise folder, or run ringscore in the exercise folder that holds them",
       "no-folder"},
      {"ringscore: /home/ann: no folder inputs and outputs here; make it here if this is the "
       "exercise folder, or run ringscore in the exercise folder that holds it",
       ""},
      {"ringscore: /home/ann: no folder inputs here; make it here if this is the exercise folder, "
       "or run casegen in the exercise folder that holds it",
       ""},  // another program's name
  };
  for (const auto& row : rows) EXPECT_EQ(entriesOf(row.line), row.entries) << row.line;
}

}  // namespace
}  // namespace e2e
