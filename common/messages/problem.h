// What the programs report. A driver passes each problem up as a value; only
// `main` prints it, one line on standard error, as "PROGRAM: PATH: message" or
// "PROGRAM: PATH:LINE: message". A run that reported anything exits with
// kExitProblems, so a failure never passes for success.
#ifndef COMMON_MESSAGES_PROBLEM_H_
#define COMMON_MESSAGES_PROBLEM_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace common {

enum ExitStatus : int {
  kExitClean = 0,     // every case was read and written in full
  kExitProblems = 1,  // at least one problem was reported
};

struct Problem {
  std::string path;       // the case file or folder it is about, as messages spell it; or ""
  std::int64_t line = 0;  // 1-based line in `path`; 0 when the problem has no line
  std::string message;
};

// A problem with no path (the working folder is gone) reads
// "PROGRAM: message".
inline std::string formatProblem(std::string_view program, const Problem& p) {
  std::string text(program);
  if (!p.path.empty()) text += ": " + p.path;
  if (p.line > 0) text += ":" + std::to_string(p.line);
  return text + ": " + p.message;
}

// How a driver passes its problems up: one call per problem, in the order
// they were found.
using Report = std::function<void(const Problem&)>;

// Quotes text taken from a case file for a message: text of more than 40
// characters is cut; UTF-8 shows as it is, but control characters,
// invisible characters that steer a line (a zero-width space, the marks
// that turn text right to left) and bytes that are no UTF-8 show as \xNN,
// a quote as \" and a backslash as \\. Text that is one unprintable byte over and over (a
// file of NUL bytes) shows three of them and says so.
std::string quoteForMessage(std::string_view text);

// The length of the UTF-8 sequence at the start of `text` that spells one
// character, setting `code` to it; 0 where the bytes are no UTF-8 (an
// overlong form, a surrogate, a sequence cut short).
// REQUIRES: !text.empty().
std::size_t utf8Sequence(std::string_view text, char32_t& code);

// `byte` as the messages show a byte: \xNN.
std::string escapedByte(unsigned char byte);

// A name for a message, whole and on one line: control characters (a
// newline, or U+009B, which a terminal takes as the start of a command),
// characters that steer the line as a quote's do (a right-to-left
// override) and bytes that are no UTF-8 are shown as \xNN, and the rest,
// UTF-8 included, as it is.
std::string escapeControls(std::string_view name);

}  // namespace common

#endif  // COMMON_MESSAGES_PROBLEM_H_
