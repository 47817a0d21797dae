// What the programs report. A driver passes each problem up as a value; only
// `main` prints it, one line on standard error, as "PROGRAM: PATH: message" or
// "PROGRAM: PATH:LINE: message". A run that reported anything exits with
// kExitProblems, so a failure never passes for success.
#ifndef COMMON_PROBLEM_H_
#define COMMON_PROBLEM_H_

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
// and a quote as \". Text that is one unprintable byte over and over (a
// file of NUL bytes) shows three of them and says so.
std::string quoteForMessage(std::string_view text);

// For text that holds a character that is not ASCII (pasted from a web page
// or a word processor, or typed in a file saved as ANSI): words that name
// the first one and give its place as the column of its line, counted in
// characters as an editor's status bar counts them, `column` being the
// column of the text's first character; they complete a sentence that
// starts with the quoted text ("holds a no-break space (U+00A0) at column
// 7"). The common look-alikes of spaces, quotes, dashes, digits and letters
// are named, others go by their code point, and a byte that is no UTF-8 by
// its value, with what to do. "" for ASCII text.
std::string nonAsciiFault(std::string_view text, std::int64_t column = 1);

// How many characters an editor shows for `text`: a UTF-8 sequence is one,
// and so is each byte that is no UTF-8.
std::size_t characterCount(std::string_view text);

// A name for a message, whole and on one line: control characters (a
// newline, or U+009B, which a terminal takes as the start of a command) and
// bytes that are no UTF-8 are shown as \xNN, and the rest, UTF-8 included,
// as it is.
std::string escapeControls(std::string_view name);

}  // namespace common

#endif  // COMMON_PROBLEM_H_
