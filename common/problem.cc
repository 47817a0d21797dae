#include "common/problem.h"

#include <algorithm>
#include <cstdio>

namespace common {

namespace {

void appendEscaped(std::string& text, unsigned char byte) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  text += escaped;
}

// The length of the UTF-8 sequence at the start of `text` that spells one
// character, or 0 where the bytes are no UTF-8. Sets `code` to it.
std::size_t utf8Sequence(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    min = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

// Characters that show nothing, or change how the rest of a line shows
// (format characters: zero-width ones, bidirectional marks and overrides,
// the byte-order mark), and the C1 controls.
bool steersTheLine(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0xAD || code == 0x61C || code == 0x180E ||
         (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB);
}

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

std::string quoteForMessage(std::string_view text) {
  constexpr std::size_t kMaxShown = 40;  // characters
  const auto shownAsIs = [](unsigned char byte) { return byte >= 0x20 && byte < 0x7f; };
  const auto first = static_cast<unsigned char>(text.empty() ? 'x' : text[0]);
  if (text.size() > 3 && !shownAsIs(first) &&
      text.find_first_not_of(text[0]) == std::string_view::npos) {
    std::string repeated;
    appendEscaped(repeated, first);
    return "\"" + repeated + repeated + repeated + "...\" (all " + repeated + " bytes)";
  }
  std::string quoted = "\"";
  std::size_t shown = 0;
  for (; !text.empty() && shown < kMaxShown; ++shown) {
    char32_t code = 0;
    const std::size_t length = utf8Sequence(text, code);
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte == '"') {
      quoted += "\\\"";
    } else if (length > 1 && !steersTheLine(code)) {
      quoted.append(text.substr(0, length));
    } else if (length == 1 && shownAsIs(byte) && byte != '\\') {
      quoted += static_cast<char>(byte);
    } else {
      for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) {
        appendEscaped(quoted, static_cast<unsigned char>(text[k]));
      }
    }
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  if (!text.empty()) quoted += "...";
  return quoted + "\"";
}

std::string nonAsciiFault(std::string_view text, std::int64_t column) {
  std::size_t at = 0;
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  if (at == text.size()) return "";
  // Everything before it is ASCII, one character a byte.
  const std::string place = " at column " + std::to_string(column + static_cast<std::int64_t>(at));
  char32_t code = 0;
  if (utf8Sequence(text.substr(at), code) == 0) {
    std::string byte;
    appendEscaped(byte, static_cast<unsigned char>(text[at]));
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
    text.remove_prefix(std::max<std::size_t>(utf8Sequence(text, code), 1));
    ++count;
  }
  return count;
}

std::string escapeControls(std::string_view name) {
  std::string shown;
  while (!name.empty()) {
    char32_t code = 0;
    const std::size_t length = utf8Sequence(name, code);
    const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
    if (length == 0 || control) {
      for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k) {
        appendEscaped(shown, static_cast<unsigned char>(name[k]));
      }
      name.remove_prefix(std::max<std::size_t>(length, 1));
    } else {
      shown.append(name.substr(0, length));
      name.remove_prefix(length);
    }
  }
  return shown;
}

}  // namespace common
