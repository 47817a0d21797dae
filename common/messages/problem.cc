/*
 * Turns case text and file names into text fit for a one-line message. utf8Sequence reads one
 * UTF-8 character at a time, and both quoteForMessage and escapeControls walk their input with it.
 * Each walk copies the characters that show as themselves and writes every other byte as \xNN
 * through appendEscaped. A byte that starts no valid sequence is escaped alone, and the walk
 * resumes at the next byte, so one bad byte never swallows the bytes after it.
 */
#include "common/messages/problem.h"

#include <algorithm>
#include <cstdio>

namespace common {

namespace {

void appendEscaped(std::string& text, unsigned char byte) {
  char escaped[5];
  // Five bytes hold the four characters of \xNN and the terminating NUL; %02X gives two uppercase
  // hex digits for any unsigned char.
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  text += escaped;
}

// Characters that show nothing, or change how the rest of a line shows
// (format characters: zero-width ones, bidirectional marks and overrides,
// the byte-order mark), and the C1 controls.
bool steersTheLine(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0xAD || code == 0x61C || code == 0x180E ||
         (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB);
}

}  // namespace

std::string escapedByte(unsigned char byte) {
  std::string text;
  appendEscaped(text, byte);
  return text;
}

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
  // Checked only once the lead byte fixes the length, so a sequence cut short at the end of `text`
  // is refused without reading past it.
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // `min` turns away overlong forms: E0 9F BF builds 0x7FF, which is below 0x800, so it returns 0;
  // C3 A9 builds 0xE9, which is at least 0x80, so it returns 2.
  return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string quoteForMessage(std::string_view text) {
  constexpr std::size_t kMaxShown = 40;  // characters
  const auto shownAsIs = [](unsigned char byte) { return byte >= 0x20 && byte < 0x7f; };
  const auto first = static_cast<unsigned char>(text.empty() ? 'x' : text[0]);
  // Only a run of more than three identical unprintable bytes is summed up. Three NULs, or a run
  // followed by any other byte, go through the loop below.
  if (text.size() > 3 && !shownAsIs(first) &&
      text.find_first_not_of(text[0]) == std::string_view::npos) {
    std::string repeated;
    appendEscaped(repeated, first);
    return "\"" + repeated + repeated + repeated + "...\" (all " + repeated + " bytes)";
  }
  std::string quoted = "\"";
  std::size_t shown = 0;
  // `shown` counts characters, not bytes. Each pass consumes one whole sequence, or one byte that
  // is no UTF-8, so no character is cut at the limit.
  for (; !text.empty() && shown < kMaxShown; ++shown) {
    char32_t code = 0;
    const std::size_t length = utf8Sequence(text, code);
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(byte);
    } else if (length > 1 && !steersTheLine(code)) {
      quoted.append(text.substr(0, length));
    } else if (length == 1 && shownAsIs(byte)) {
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

std::string escapeControls(std::string_view name) {
  std::string shown;
  while (!name.empty()) {
    char32_t code = 0;
    const std::size_t length = utf8Sequence(name, code);
    // Unlike quoteForMessage, nothing is cut, and quotes and backslashes pass as they are. ASCII
    // controls are caught by code here, because no printable-byte test comes first.
    const bool control = code < 0x20 || code == 0x7f || steersTheLine(code);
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
