// What both programs do around their cases: set the process up, walk the
// cases in order, report each problem as one line, say what the working
// folder lacks, keep the reports on screen, and give the exit status. Each
// program's `main` hands its case body to runProgram.
#ifndef COMMON_RUN_RUN_H_
#define COMMON_RUN_RUN_H_

#include <functional>
#include <initializer_list>
#include <string_view>

#include "common/messages/problem.h"

namespace common {

// One case's work: the files of case `caseNumber`, each problem passed to
// `report`.
using CaseBody = std::function<void(int caseNumber, const Report& report)>;

// Runs `body` for each case, 1 to kCaseCount in ascending order. A case
// that runs out of memory, or throws anything else, fails alone, told under
// its input file; the later cases are still done. Where the failure cannot
// be told for lack of memory, or a case cannot start for it,
// `noMemory(caseNumber)` is called instead: it must not allocate.
void forEachCase(const CaseBody& body, const Report& report,
                 const std::function<void(int caseNumber)>& noMemory);

// The whole run of `program`, whose cases need the folders `needed` in the
// working folder: each problem is written as one line on standard error.
// Returns the exit status.
int runProgram(std::string_view program, std::initializer_list<std::string_view> needed,
               const CaseBody& body);

}  // namespace common

#endif  // COMMON_RUN_RUN_H_
