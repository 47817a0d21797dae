// What the solver says of a ring string or a count that holds a character
// that is not ASCII: pasted from a web page or a word processor, or typed in
// a file saved as ANSI. Columns are counted in characters, as an editor's
// status bar counts them.
#ifndef RINGSCORE_NON_ASCII_H_
#define RINGSCORE_NON_ASCII_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ringscore {

// Words that name the first character of `text` that is not ASCII and give
// its place as the column of its line, `column` being the column of the
// text's first character; they complete a sentence that starts with the
// quoted text ("holds a no-break space (U+00A0) at column 7"). The common
// look-alikes of spaces, quotes, dashes, digits and letters are named,
// others go by their code point, and a byte that is no UTF-8 by its value,
// with what to do. None for ASCII text.
std::optional<std::string> nonAsciiFault(std::string_view text, std::int64_t column = 1);

// How many characters an editor shows for `text`: a UTF-8 sequence is one,
// and so is each byte that is no UTF-8.
std::size_t characterCount(std::string_view text);

}  // namespace ringscore

#endif  // RINGSCORE_NON_ASCII_H_
