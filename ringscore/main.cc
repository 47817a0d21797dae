// ringscore: the reference solution of the ring exercise. Turns the ring-case
// files inputs/input01.txt to inputs/input05.txt of the working folder into
// the score files outputs/output01.txt to outputs/output05.txt. Arguments are
// ignored.
#include "common/case_io.h"
#include "common/case_path.h"
#include "common/console.h"
#include "common/folders.h"
#include "common/problem.h"
#include "ringscore/solver.h"

constexpr char kProgram[] = "ringscore";

int main() {
  common::prepareProcess();
  int status = common::kExitClean;
  const common::Report report = [&status](const common::Problem& problem) {
    common::writeReportLine(common::formatProblem(kProgram, problem));
    status = common::kExitProblems;
  };
  common::forEachCase([&report](int i) { ringscore::scoreCase(i, report); }, report);
  // After the per-case lines, which each tell a case's fate.
  for (const auto& problem : common::missingFolders(kProgram, {"inputs", "outputs"})) {
    report(problem);
  }
  common::keepReportsOnScreen(kProgram, status != common::kExitClean);
  return status;
}
