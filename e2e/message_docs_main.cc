// Writes the documents' lists of messages from the message catalogue: reads
// a document, puts the entries of its platform between its markers, each
// as an example line and what it means, in the document's own markup, and
// writes the whole document to standard output. Checks first that every
// example is a line of its entry, so no document shows a line the programs
// cannot print.
//
// Usage: message_docs readme-md|man|readme-txt FILE [PROGRAM]
//   readme-md   README.md's "Exit status and messages": Linux's entries
//   man         PROGRAM's manual page: its Linux entries
//   readme-txt  the ZIP's README.txt: Windows' entries
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/messages/catalogue.h"
#include "common/platform/wait_policy.h"
#include "e2e/message_match.h"
#include "ringscore/solver.h"
#include "ringscore/token_reader.h"

namespace {

namespace msg = common::msg;

struct Markers {
  std::string_view begin;
  std::string_view end;
};

constexpr Markers kMarkdown{
    "<!-- Made from the message catalogue by tools/make_docs.sh: change "
    "common/messages/catalogue.h, not these rows. -->",
    "<!-- End of the rows made from the message catalogue. -->"};
constexpr Markers kRoff{
    ".\\\" Made from the message catalogue by tools/make_docs.sh: change "
    "common/messages/catalogue.h, not these entries.",
    ".\\\" End of the entries made from the message catalogue."};
constexpr Markers kText{
    "@@ Made from the message catalogue by tools/make_docs.sh (lines starting @@ are left "
    "out of the ZIP).",
    "@@ End of the entries made from the message catalogue."};

// `text` with the programs' limits in place of the names that stand for
// them, so that the documents follow the constants.
std::string limits(std::string_view text) {
  using ringscore::TokenReader;
  std::string out(text);
  const std::pair<std::string_view, std::string> kLimits[] = {
      {"@LONGEST_TOKEN@", std::to_string(TokenReader::kLongestToken)},
      {"@LONGEST_TOKEN_MIB@", std::to_string(TokenReader::kLongestToken / (1024 * 1024))},
      {"@LARGEST_COUNT@", std::to_string(std::numeric_limits<int>::max())},
      {"@REPORTS_SHOWN@", std::to_string(ringscore::kMaxRingStringReports)},
      {"@WAIT_MINUTES@", std::to_string(common::kWaitForEnterMinutes)},
  };
  for (const auto& [name, value] : kLimits) {
    for (std::size_t at; (at = out.find(name)) != std::string::npos;)
      out.replace(at, name.size(), value);
  }
  return out;
}

bool startsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// `text` as a sentence: a capital first, a full stop last.
std::string sentence(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
  return out + ".";
}

// Words wrapped at `width`, each line after `indent`; `lineStart` fixes a
// line's first word where the markup needs it.
std::string wrap(std::string_view text, std::size_t width, std::string_view indent,
                 std::string (*lineStart)(std::string) = nullptr) {
  std::string out;
  std::string line;
  const auto flush = [&] {
    if (line.empty()) return;
    out += std::string(indent) + (lineStart != nullptr ? lineStart(line) : line) + "\n";
    line.clear();
  };
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) flush();
    if (!line.empty()) line += ' ';
    line += word;
    at = end + 1;
  }
  flush();
  return out;
}

// `text` with its `spans` marked by `open` and `close` in place of
// backticks.
std::string spans(std::string_view text, std::string_view open, std::string_view close) {
  std::string out;
  bool inside = false;
  for (const char c : text) {
    if (c == '`') {
      out += inside ? close : open;
      inside = !inside;
    } else {
      out += c;
    }
  }
  return out;
}

// A backslash as roff writes one; a hyphen as a minus, where no line may
// break, as a message stays whole.
std::string roffEscape(std::string_view text) {
  return replaceAll(replaceAll(std::string(text), "\\", "\\e"), "-", "\\-");
}

std::string roffLineStart(std::string line) {
  return line[0] == '.' || line[0] == '\'' ? "\\&" + line : line;
}

// An entry the documents list: a line of `platform`'s, or words that stand
// in one (Windows' for an error it has no words for).
bool listed(const msg::Entry& entry, unsigned platform) {
  return (entry.platforms & platform) != 0;
}

std::string windowsExample(const msg::Entry& entry, std::size_t k) {
  if (!entry.windowsExamples[k].empty() || entry.platforms == msg::kWindows) {
    return limits(entry.windowsExamples[k]);
  }
  return replaceAll(limits(entry.examples[k]), "/", "\\");
}

// The example for `program`: its own, or the first with its name put in.
std::string exampleFor(const msg::Entry& entry, std::string_view program) {
  for (const std::string_view example : entry.examples) {
    if (startsWith(example, std::string(program) + ": ")) return limits(example);
  }
  const std::string first = limits(entry.examples[0]);
  return std::string(program) + first.substr(first.find(": "));
}

std::string markdownRows() {
  std::string out = "| message | meaning |\n|---|---|\n";
  for (std::size_t k = 0; k < msg::kCatalogueSize; ++k) {
    const msg::Entry& entry = *msg::kCatalogue[k];
    if (!listed(entry, msg::kLinux)) continue;
    out += "| `" + limits(entry.examples[0]) + "` | " +
           replaceAll(limits(entry.meaning), "|", "\\|") + " |\n";
  }
  return out;
}

std::string roffEntries(std::string_view program) {
  const unsigned bit = msg::programBit(program);
  std::string out;
  for (std::size_t k = 0; k < msg::kCatalogueSize; ++k) {
    const msg::Entry& entry = *msg::kCatalogue[k];
    if (!listed(entry, msg::kLinux) || (entry.programs & bit) == 0) continue;
    out += ".TP\n" + roffLineStart(roffEscape(exampleFor(entry, program))) + "\n";
    out += wrap(spans(roffEscape(sentence(limits(entry.meaning))), "\\fB", "\\fR"), 78, "",
                roffLineStart);
  }
  return out;
}

std::string textEntries() {
  std::string out;
  for (std::size_t k = 0; k < msg::kCatalogueSize; ++k) {
    const msg::Entry& entry = *msg::kCatalogue[k];
    if (!listed(entry, msg::kWindows)) continue;
    const std::string_view meaning =
        entry.windowsMeaning.empty() ? entry.meaning : entry.windowsMeaning;
    out += windowsExample(entry, 0) + "\n" +
           wrap(spans(sentence(limits(meaning)), "", ""), 76, "    ") + "\n";
  }
  return out;
}

// Every example is a line of its entry: Linux's with the system's own
// words, Windows' with any words there.
bool examplesHold() {
  std::vector<std::string> programs;
  for (const msg::ProgramName& program : msg::kProgramNames) programs.emplace_back(program.name);
  const e2e::MessageMatcher linuxLines(msg::kLinux, programs, e2e::systemWords());
  const e2e::MessageMatcher windows(msg::kWindows, programs, {});
  bool hold = true;
  const auto check = [&hold](const e2e::MessageMatcher& matcher, const msg::Entry& entry,
                             const std::string& example) {
    if (example.empty()) return;
    std::vector<const msg::Entry*> inside;
    auto entries = matcher.match(example, &inside);
    entries.insert(entries.end(), inside.begin(), inside.end());
    for (const msg::Entry* found : entries) {
      if (found == &entry) return;
    }
    hold = false;
    std::cerr << "message_docs: the example of " << entry.name << " is no line of it: " << example
              << "\n";
  };
  for (std::size_t k = 0; k < msg::kCatalogueSize; ++k) {
    const msg::Entry& entry = *msg::kCatalogue[k];
    if (!listed(entry, msg::kBothPlatforms)) continue;
    if ((entry.platforms & msg::kLinux) != 0) {
      if (entry.examples[0].empty() || entry.meaning.empty()) {
        hold = false;
        std::cerr << "message_docs: " << entry.name << " has no example or meaning\n";
      }
      for (const std::string_view example : entry.examples)
        check(linuxLines, entry, limits(example));
    }
    if ((entry.platforms & msg::kWindows) != 0) {
      if (windowsExample(entry, 0).empty() || entry.meaning.empty()) {
        hold = false;
        std::cerr << "message_docs: " << entry.name << " has no Windows example or meaning\n";
      }
      for (std::size_t e = 0; e < 2; ++e) check(windows, entry, windowsExample(entry, e));
    }
  }
  return hold;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: message_docs readme-md|man|readme-txt FILE [PROGRAM]\n";
    return 2;
  }
  const std::string kind = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  const std::string document((std::istreambuf_iterator<char>(in)), {});
  if (!examplesHold()) return 1;
  Markers markers = kText;
  std::string made;
  if (kind == "readme-md") {
    markers = kMarkdown;
    made = markdownRows();
  } else if (kind == "man" && argc > 3) {
    markers = kRoff;
    made = roffEntries(argv[3]);
  } else if (kind == "readme-txt") {
    made = textEntries();
  } else {
    std::cerr << "message_docs: no such document kind: " << kind << "\n";
    return 2;
  }
  const std::size_t begin = document.find(markers.begin);
  const std::size_t end = document.find(markers.end);
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    std::cerr << "message_docs: " << argv[2] << " has no lines\n  " << markers.begin << "\nand\n  "
              << markers.end << "\nto put the messages between\n";
    return 1;
  }
  const std::size_t after = document.find('\n', begin) + 1;
  std::cout << document.substr(0, after) << made << document.substr(end);
  return 0;
}
