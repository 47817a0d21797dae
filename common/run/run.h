// What both programs do around their cases: set the process up, walk the
// cases in order, report each problem as one line, say what the working
// folder lacks, keep the reports on screen, and give the exit status. Each
// program's `main` hands its case body to runProgram.
#ifndef COMMON_RUN_RUN_H_
#define COMMON_RUN_RUN_H_

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/messages/problem.h"
#include "common/platform/case_io.h"

namespace common {

// What a program is to the run: its name, the folders its cases need in the
// working folder, and the prefixes of the case files it reads and of those
// it writes. It allocates nothing, as nothing may
// before the run has set memory aside: made where runProgram is called,
// it lives as long as the call.
struct Program {
  std::string_view name;
  std::initializer_list<std::string_view> folders;
  std::initializer_list<std::string_view> reads;
  std::initializer_list<std::string_view> writes;
};

// One case's work: the files of case `caseNumber`, each opened with `files`,
// the run's ledger, and each problem passed to `report`.
using CaseBody = std::function<void(int caseNumber, FileLedger& files, const Report& report)>;

// Runs `body` for each case, 1 to kCaseCount in ascending order. A case
// that runs out of memory, or throws anything else, fails alone, told under
// its input file; the later cases are still done. Where the failure cannot
// be told for lack of memory, or a case cannot start for it,
// `noMemory(caseNumber)` is called instead: it must not allocate.
void forEachCase(const CaseBody& body, FileLedger& files, const Report& report,
                 const std::function<void(int caseNumber)>& noMemory);

// The whole run of `program`: each problem is written as one line on
// standard error. Returns the exit status.
int runProgram(const Program& program, const CaseBody& body);

}  // namespace common

#endif  // COMMON_RUN_RUN_H_
