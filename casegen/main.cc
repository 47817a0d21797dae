// casegen: writes a fresh set of random test inputs, inputs/input01.txt to
// inputs/input05.txt, in the working folder. Arguments are ignored.
#include "casegen/generator.h"
#include "common/case_io.h"
#include "common/case_path.h"
#include "common/console.h"
#include "common/folders.h"
#include "common/problem.h"

constexpr char kProgram[] = "casegen";

int main() {
  common::prepareProcess();
  int status = common::kExitClean;
  const common::Report report = [&status](const common::Problem& problem) {
    common::writeReportLine(common::formatProblem(kProgram, problem));
    status = common::kExitProblems;
  };
  common::forEachCase([&report](int i) { casegen::generateCase(i, report); }, report);
  // After the per-case lines, which each tell a case's fate.
  for (const auto& problem : common::missingFolders(kProgram, {"inputs"})) report(problem);
  common::keepReportsOnScreen(kProgram, status != common::kExitClean);
  return status;
}
