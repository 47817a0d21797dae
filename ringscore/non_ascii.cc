#include "ringscore/non_ascii.h"

#include <algorithm>
#include <cstdio>

#include "common/messages/problem.h"

namespace ringscore {

namespace {

namespace msg = common::msg;

// What text pasted from a web page or a word processor brings in place of
// a space, a quote, a dash, a digit or a letter, by name.
std::string characterName(char32_t code) {
  for (const auto& named : msg::kCharacterNames) {
    if (named.code == code) return std::string(named.name);
  }
  // Full-width forms, from CJK input methods: U+FF10 to U+FF5A.
  if (code >= 0xFF10 && code <= 0xFF19) {
    return std::string(msg::kFullWidthDigit) + static_cast<char>('0' + (code - 0xFF10));
  }
  if ((code >= 0xFF21 && code <= 0xFF3A) || (code >= 0xFF41 && code <= 0xFF5A)) {
    return std::string(msg::kFullWidthLetter) + static_cast<char>(code - 0xFF21 + 'A');
  }
  if (code >= 0xFF10 && code <= 0xFF5A) return std::string(msg::kFullWidthOther);
  return std::string(msg::kNotAscii);
}

}  // namespace

std::optional<std::string> nonAsciiFault(std::string_view text, std::int64_t column,
                                         const NonAsciiEntries& entries) {
  std::size_t at = 0;
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  if (at == text.size()) return std::nullopt;
  // Everything before it is ASCII, one character a byte.
  const std::string place = std::to_string(column + static_cast<std::int64_t>(at));
  const std::string quoted = common::quoteForMessage(text);
  char32_t code = 0;
  if (common::utf8Sequence(text.substr(at), code) == 0) {
    // Notepad's "ANSI" writes é or a Cyrillic letter as one such byte.
    const std::string byte = common::escapedByte(static_cast<unsigned char>(text[at]));
    return msg::say(entries.notUtf8, {quoted, byte, place});
  }
  char codePoint[16];
  std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(code));
  return msg::say(entries.named, {quoted, characterName(code), codePoint, place});
}

std::size_t columnCount(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = common::utf8Sequence(text, code);
    // Beyond U+FFFF a character is two UTF-16 units, as Notepad and VS
    // Code count it.
    count += length == 4 ? 2 : 1;
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return count;
}

}  // namespace ringscore
