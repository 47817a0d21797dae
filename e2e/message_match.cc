/*
 * Decides which entries of the message catalogue a printed report line is. match takes the program
 * name before the first ": ", then, for each line entry of this platform and program, builds the
 * whole-line pattern and tries its singular and then its plural words through matches. matches
 * compares literal text, and at each {type} place it tries the shortest value that valid accepts
 * and that lets the rest of the pattern match, collecting flat type/value pairs. A "system" place
 * first tries the catalogue's system-words entries and records any that fit in `inside`, then
 * falls back to the set of words that systemWords gathers from error codes.
 */
#include "e2e/message_match.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "common/platform/platform.h"

namespace e2e {

namespace msg = common::msg;

namespace {

bool isDigits(std::string_view text) {
  // A leading zero is refused, so "03" is no number while "0" alone is.
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool hasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// \xNN, as the messages show a byte.
bool isByte(std::string_view text) {
  // Only upper-case hex digits pass, so "\xd0" is refused.
  return text.size() == 4 && text[0] == '\\' && text[1] == 'x' && isUpperHex(text[2]) &&
         isUpperHex(text[3]);
}

// The inside of a quote: text with every '"' and '\' escaped, every
// control character shown as \xNN.
bool isQuoted(std::string_view inside) {
  for (std::size_t i = 0; i < inside.size();) {
    if (inside[i] == '"') return false;
    if (inside[i] == '\\') {
      if (inside.substr(i, 2) == "\\\"" || inside.substr(i, 2) == "\\\\") {
        i += 2;
      } else if (isByte(inside.substr(i, 4))) {
        i += 4;
      } else {
        return false;
      }
    } else if (hasControl(inside.substr(i, 1))) {
      return false;
    } else {
      ++i;
    }
  }
  return true;
}

bool isQuote(std::string_view text) {
  // "\x00\x00\x00..." (all \x00 bytes)
  constexpr std::string_view kAll = "...\" (all ";
  // A shortened run of one repeated byte: opening quote 1, three bytes 12, kAll 10, a fourth byte
  // 4 and " bytes)" 7, so 34 characters in all.
  if (text.size() == 1 + 4 * 3 + kAll.size() + 4 + 7 && text[0] == '"') {
    const std::string_view byte = text.substr(1, 4);
    return isByte(byte) && text.substr(5, 4) == byte && text.substr(9, 4) == byte &&
           text.substr(13, kAll.size()) == kAll && text.substr(13 + kAll.size(), 4) == byte &&
           text.substr(17 + kAll.size()) == " bytes)";
  }
  return text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
         isQuoted(text.substr(1, text.size() - 2));
}

bool isFile(std::string_view text) {
  // A single name: any slash, backslash or space makes it a path, not a file.
  return !text.empty() && !hasControl(text) && text.find_first_of("/\\ ") == std::string_view::npos;
}

bool isCharacterName(std::string_view text) {
  for (const auto& named : msg::kCharacterNames) {
    if (named.name == text) return true;
  }
  if (text == msg::kFullWidthOther || text == msg::kNotAscii) return true;
  // Gives the one character after `start`, or '\0' when the text is not `start` plus exactly one
  // character; '\0' fails every range below.
  const auto after = [&text](std::string_view start) {
    return text.size() == start.size() + 1 && text.substr(0, start.size()) == start ? text.back()
                                                                                    : '\0';
  };
  const char digit = after(msg::kFullWidthDigit);
  const char letter = after(msg::kFullWidthLetter);
  return (digit >= '0' && digit <= '9') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= 'a' && letter <= 'z');
}

// The number that picks an entry's form: its first count, or the number of
// folders it names.
std::int64_t quantityOf(const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [type, value] : values) {
    // The first count decides the form, so "expected 2 ring strings" gives 2.
    if (type == "count") return std::stoll(value);
  }
  for (const auto& [type, value] : values) {
    if (type != "folders") continue;
    std::int64_t names = 1;
    // Each " and " adds a name, so "inputs and outputs" gives 2 and picks the plural.
    for (std::size_t at = 0; (at = value.find(" and ", at)) != std::string::npos; at += 5) {
      ++names;
    }
    return names;
  }
  // With neither a count nor folders, the quantity is 1, which picks the singular.
  return 1;
}

// The pattern of the whole line, after "PROGRAM: ", for `words`.
std::string linePattern(const msg::Entry& entry, std::string_view words) {
  switch (entry.where) {
    case msg::Where::kProgram:
      return std::string(words);
    case msg::Where::kPath:
      return "{path}: " + std::string(words);
    case msg::Where::kPathLine:
      break;
  }
  // kPathLine breaks out of the switch to this return, as does any value the switch names no case
  // for.
  return "{path}:{line}: " + std::string(words);
}

}  // namespace

MessageMatcher::MessageMatcher(msg::Platforms platform, std::vector<std::string> programs,
                               std::set<std::string> systemWords)
    : platform_(platform), programs_(std::move(programs)), systemWords_(std::move(systemWords)) {}

bool MessageMatcher::valid(std::string_view type, std::string_view value,
                           const std::string& program,
                           std::vector<const msg::Entry*>* inside) const {
  if (type == "path") {
    return !value.empty() && !hasControl(value) && value.front() != ' ' && value.back() != ' ';
  }
  if (type == "file") return isFile(value);
  if (type == "folders") {
    // Splits on " and ", and each part must be a file name: "inputs and outputs" passes, "in/puts"
    // does not.
    for (std::size_t at = 0;;) {
      const std::size_t next = value.find(" and ", at);
      if (!isFile(value.substr(at, next - at))) return false;
      if (next == std::string_view::npos) return true;
      at = next + 5;
    }
  }
  if (type == "program") return value == program;
  if (type == "line" || type == "column" || type == "count" || type == "number") {
    return isDigits(value);
  }
  if (type == "quote") return isQuote(value);
  if (type == "name") return isCharacterName(value);
  if (type == "kind") {
    return std::find(std::begin(msg::kColourPlaceKinds), std::end(msg::kColourPlaceKinds), value) !=
           std::end(msg::kColourPlaceKinds);
  }
  if (type == "code") {
    // "U+" and then four to six upper-case hex digits, so U+E9, with only two, fails.
    return value.size() >= 6 && value.size() <= 8 && value.substr(0, 2) == "U+" &&
           std::all_of(value.begin() + 2, value.end(), isUpperHex);
  }
  if (type == "byte") return isByte(value);
  if (type == "what") {
    // Stops at ')', so this value cannot run past the closing parenthesis of the words around it.
    return !value.empty() && !hasControl(value) && value.find(')') == std::string_view::npos;
  }
  if (type == "system") {
    // Words that stand for the system's own where it has none come first,
    // so that they count as printed.
    for (std::size_t k = 0; k < msg::kCatalogueSize; ++k) {
      const msg::Entry& entry = *msg::kCatalogue[k];
      std::vector<std::string> unused;
      // Matches the system-words entry's own words as a pattern, with the same program and
      // `inside`.
      if (entry.kind == msg::Kind::kSystemWords && (entry.platforms & platform_) != 0 &&
          matches(entry.words, value, program, unused, inside)) {
        if (inside != nullptr) inside->push_back(&entry);
        return true;
      }
    }
    // An empty set takes any text without a control character.
    if (systemWords_.empty()) return !value.empty() && !hasControl(value);
    return systemWords_.count(std::string(value)) != 0;
  }
  return false;
}

bool MessageMatcher::matches(std::string_view pattern, std::string_view text,
                             const std::string& program, std::vector<std::string>& values,
                             std::vector<const msg::Entry*>* inside) const {
  // An empty pattern matches only empty text, so the whole line has to be used up.
  if (pattern.empty()) return text.empty();
  if (pattern[0] != '{') {
    // The literal run goes up to the next place, or to the end when find returns npos.
    const std::size_t literal = std::min(pattern.find('{'), pattern.size());
    return text.substr(0, literal) == pattern.substr(0, literal) &&
           matches(pattern.substr(literal), text.substr(literal), program, values, inside);
  }
  const std::size_t close = pattern.find('}');
  const std::string_view type = pattern.substr(1, close - 1);
  const std::string_view rest = pattern.substr(close + 1);
  // The shortest value that lets the rest match.
  for (std::size_t end = 1; end <= text.size(); ++end) {
    // When the rest starts with a literal character, the value must end just before that
    // character; this skips lengths that cannot work before they are validated.
    if (!rest.empty() && rest[0] != '{' && text.substr(end, 1) != rest.substr(0, 1)) continue;
    if (!valid(type, text.substr(0, end), program, inside)) continue;
    // The rest's values go into a separate vector, so `values` is only appended to when the whole
    // rest matches.
    std::vector<std::string> after;
    if (matches(rest, text.substr(end), program, after, inside)) {
      values.push_back(std::string(type));
      values.push_back(std::string(text.substr(0, end)));
      values.insert(values.end(), after.begin(), after.end());
      return true;
    }
  }
  return false;
}

std::vector<const msg::Entry*> MessageMatcher::match(std::string_view line,
                                                     std::vector<const msg::Entry*>* inside) const {
  std::vector<const msg::Entry*> found;
  // A line without ": " belongs to no program and matches nothing.
  const std::size_t colon = line.find(": ");
  if (colon == std::string_view::npos) return found;
  const std::string program(line.substr(0, colon));
  const unsigned programBit = msg::programBit(program);
  if (std::find(programs_.begin(), programs_.end(), program) == programs_.end()) return found;
  const std::string_view rest = line.substr(colon + 2);
  for (std::size_t k = 0; k < msg::kCatalogueSize; ++k) {
    const msg::Entry& entry = *msg::kCatalogue[k];
    if (entry.kind != msg::Kind::kLine || (entry.platforms & platform_) == 0 ||
        (entry.programs & programBit) == 0) {
      continue;
    }
    // The singular is tried first; the break below means an entry is counted at most once.
    for (const bool plural : {false, true}) {
      if (plural && entry.plural.empty()) continue;
      std::vector<std::string> flat;
      if (!matches(linePattern(entry, plural ? entry.plural : entry.words), rest, program, flat,
                   inside)) {
        continue;
      }
      std::vector<std::pair<std::string, std::string>> values;
      for (std::size_t v = 0; v + 1 < flat.size(); v += 2)
        values.emplace_back(flat[v], flat[v + 1]);
      // The form must agree with the quantity: "expected 2 ring string" fits the singular words
      // but its quantity is 2, so the line is refused.
      if (!entry.plural.empty() && (quantityOf(values) != 1) != plural) continue;
      found.push_back(&entry);
      break;
    }
  }
  return found;
}

std::set<std::string> systemWords() {
  std::set<std::string> words;
  // Codes 1 to 255 in both categories, each in errorText's wording and in message()'s, so a report
  // in either wording is found.
  for (int code = 1; code < 256; ++code) {
    for (const std::error_category* category :
         {&std::generic_category(), &std::system_category()}) {
      const std::error_code error(code, *category);
      words.insert(common::errorText(error));
      words.insert(error.message());
    }
  }
#ifdef _WIN32
  // On Windows, the system category is also taken for codes 256 to 15999.
  for (int code = 256; code < 16000; ++code) {
    const std::error_code error(code, std::system_category());
    words.insert(common::errorText(error));
    words.insert(error.message());
  }
#endif
  return words;
}

}  // namespace e2e
