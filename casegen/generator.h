// The generator's work for one case: a random instance of 1 to 20 records of
// three integers from 1 to 1000000, written to the case's input file through
// standard output.
//
// File format: line 1 holds the record count n; lines 2 to n + 1 hold one
// record each, its three values separated by one space. Every line ends with
// a newline (CR LF on Windows, as text mode would write it).
#ifndef CASEGEN_GENERATOR_H_
#define CASEGEN_GENERATOR_H_

#include <functional>

#include "common/messages/problem.h"
#include "common/platform/case_io.h"

namespace casegen {

// A draw of an int from [l, r]; the program's is random_tests::getRand.
using Draw = std::function<int(int l, int r)>;

// Writes one instance to `out`, its numbers drawn with `draw` in the order
// they are written: the count, then each record's values left to right,
// all three before its line. Each record line is handed over at once, the
// count line with the first. Stops at the first line that could not be
// written.
void writeInstance(common::CaseOutput& out, const Draw& draw);

// Points standard output at the case's input file (created or truncated),
// opened with `files`, the run's ledger; writes a fresh random instance to
// it and closes it, checked. Passes the problem that stopped the case, if
// any, to `report`; the caller goes on with the next case either way.
// REQUIRES: 1 <= caseNumber <= common::kCaseCount.
void generateCase(int caseNumber, common::FileLedger& files, const common::Report& report);

}  // namespace casegen

#endif  // CASEGEN_GENERATOR_H_
