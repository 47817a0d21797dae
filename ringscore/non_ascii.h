// What the solver says of a ring string or a count that holds a character
// that is not ASCII: pasted from a web page or a word processor, or typed in
// a file saved as ANSI. Columns are counted as an editor's status bar counts
// them (see columnCount).
#ifndef RINGSCORE_NON_ASCII_H_
#define RINGSCORE_NON_ASCII_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/messages/catalogue.h"

namespace ringscore {

// The catalogue's entries for a token that holds a character that is not
// ASCII: a count's, or a ring string's.
struct NonAsciiEntries {
  const common::msg::Entry& named;
  const common::msg::Entry& notUtf8;
};
inline constexpr NonAsciiEntries kInCount{common::msg::kCountNamed, common::msg::kCountNotUtf8};
inline constexpr NonAsciiEntries kInRingString{common::msg::kRingNamed, common::msg::kRingNotUtf8};

// The message, from `entries`, that quotes `text`, names its first
// character that is not ASCII and gives its place as the column of its
// line, `column` being the column of the text's first character ("ring
// string "R3\xC2\xA0" holds a no-break space (U+00A0) at column 3"). The
// common look-alikes of spaces, quotes, dashes, digits and letters are
// named, others go by their code point, and a byte that is no UTF-8 by its
// value, with what to do. None for ASCII text.
std::optional<std::string> nonAsciiFault(std::string_view text, std::int64_t column = 1,
                                         const NonAsciiEntries& entries = kInRingString);

// How many columns Notepad's status bar and VS Code count for `text`: a
// character is one, a character beyond U+FFFF (an emoji) two, as they count
// UTF-16 units, and each byte that is no UTF-8 one.
std::size_t columnCount(std::string_view text);

}  // namespace ringscore

#endif  // RINGSCORE_NON_ASCII_H_
