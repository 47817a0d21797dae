#include "ringscore/non_ascii.h"

#include <algorithm>
#include <cstdio>

#include "common/messages/problem.h"

namespace ringscore {

namespace {

// What text pasted from a web page or a word processor brings in place of
// a space, a quote, a dash, a digit or a letter, by name.
std::string characterName(char32_t code) {
  static constexpr struct {
    char32_t code;
    const char* name;
  } kNamed[] = {
      {0x00A0, "a no-break space"},
      {0x202F, "a narrow no-break space"},
      {0x200B, "a zero-width space"},
      {0x2060, "a word joiner"},
      {0xFEFF, "a byte-order mark"},
      {0x2018, "a left single quotation mark"},
      {0x2019, "a right single quotation mark"},
      {0x201C, "a left double quotation mark"},
      {0x201D, "a right double quotation mark"},
      {0x2013, "an en dash"},
      {0x2014, "an em dash"},
      {0x2212, "a minus sign"},
      {0x3000, "an ideographic space"},
  };
  for (const auto& named : kNamed) {
    if (named.code == code) return named.name;
  }
  // Full-width forms, from CJK input methods: U+FF10 to U+FF5A.
  if (code >= 0xFF10 && code <= 0xFF19) {
    return "a full-width digit " + std::string(1, static_cast<char>('0' + (code - 0xFF10)));
  }
  if ((code >= 0xFF21 && code <= 0xFF3A) || (code >= 0xFF41 && code <= 0xFF5A)) {
    return "a full-width letter " + std::string(1, static_cast<char>(code - 0xFF21 + 'A'));
  }
  if (code >= 0xFF10 && code <= 0xFF5A) return "a full-width character";
  return "a character that is not ASCII";
}

}  // namespace

std::optional<std::string> nonAsciiFault(std::string_view text, std::int64_t column) {
  std::size_t at = 0;
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  if (at == text.size()) return std::nullopt;
  // Everything before it is ASCII, one character a byte.
  const std::string place = " at column " + std::to_string(column + static_cast<std::int64_t>(at));
  char32_t code = 0;
  if (common::utf8Sequence(text.substr(at), code) == 0) {
    const std::string byte = common::escapedByte(static_cast<unsigned char>(text[at]));
    // Notepad's "ANSI" writes é or a Cyrillic letter as one such byte.
    return "holds a byte that is no UTF-8 (" + byte + ")" + place +
           "; the file may have been saved as ANSI: save it as UTF-8";
  }
  char codePoint[16];
  std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(code));
  return "holds " + characterName(code) + " (" + codePoint + ")" + place;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    char32_t code = 0;
    text.remove_prefix(std::max<std::size_t>(common::utf8Sequence(text, code), 1));
    ++count;
  }
  return count;
}

}  // namespace ringscore
