// The solver's work for one case: read a ring-case file, and write its score
// file with one line per ring string, as countPoints computes it.
//
// Ring-case file: a count t (decimal, t >= 0), then t ring strings, all of
// them tokens separated by any whitespace. Anything after the t-th ring string
// is never read. Score file: t lines, each a score from 0 to 10.
//
// Out-of-format input is reported, never scored silently: a bad count leaves
// the score file empty; a ring string out of format (a stray pair, a place
// that holds no letter where a colour belongs) is reported, once, and still
// scored, so the score lines stay aligned with the ring strings; a file that
// ends early, fails to read or holds a ring string too long to hold (or more
// than the process has memory for) keeps the scores written before. A file
// that starts with a UTF-8 byte-order mark is reported and scored without
// the mark; a UTF-16 or UTF-32 file is reported and not scored. Where Ctrl-Z
// ends text (Windows), a Ctrl-Z that hides the rest of the file is reported
// at its line.
#ifndef RINGSCORE_SOLVER_H_
#define RINGSCORE_SOLVER_H_

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/messages/problem.h"
#include "common/platform/case_io.h"
#include "ringscore/token_reader.h"

namespace ringscore {

// How many bad ring strings of one file are told one by one.
inline constexpr std::int64_t kMaxRingStringReports = 20;

// Writes `finres` to `scores` on a line of its own. Returns false if the
// write failed. Inline: it runs once for every ring string.
// REQUIRES: no earlier write to `scores` failed.
inline bool writeScore(common::CaseOutput& scores, int finres) {
  char line[4];
  char* end = std::to_chars(line, line + sizeof line - 1, finres).ptr;
  *end++ = '\n';
  return scores.write(std::string_view(line, static_cast<std::size_t>(end - line)));
}

// Scores the ring-case file that `reader` reads onto `scores`, one line per
// ring string, and passes each problem found in the file to `report`; `path`
// names it there. A failed read or write stops the scoring untold: the
// file's source tells why (a CaseFile's close()).
// REQUIRES: `reader` is fresh.
void scoreRingCase(TokenReader& reader, common::CaseOutput& scores, const std::string& path,
                   const common::Report& report);

// Points standard output at the case's score file (created or truncated),
// then standard input at its ring-case file, both opened with `files`, the
// run's ledger, and scores the case. Both files are closed, and the closes
// checked, before it returns, so nothing of this case reaches the next.
// REQUIRES: 1 <= caseNumber <= common::kCaseCount.
void scoreCase(int caseNumber, common::FileLedger& files, const common::Report& report);

}  // namespace ringscore

#endif  // RINGSCORE_SOLVER_H_
