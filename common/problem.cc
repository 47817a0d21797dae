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
    length = 2, code = lead & 0x1Fu, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, min = 0x10000;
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

}  // namespace

std::string quoteForMessage(std::string_view text) {
  constexpr std::size_t kMaxShown = 40;
  const auto shownAsIs = [](unsigned char byte) { return byte >= 0x20 && byte < 0x7f; };
  const auto first = static_cast<unsigned char>(text.empty() ? 'x' : text[0]);
  if (text.size() > 3 && !shownAsIs(first) &&
      text.find_first_not_of(text[0]) == std::string_view::npos) {
    std::string repeated;
    appendEscaped(repeated, first);
    return "\"" + repeated + repeated + repeated + "...\" (all " + repeated + " bytes)";
  }
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"') {
      quoted += "\\\"";
    } else if (!shownAsIs(byte) || byte == '\\') {
      appendEscaped(quoted, byte);
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  if (text.size() > kMaxShown) quoted += "...";
  return quoted + "\"";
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
