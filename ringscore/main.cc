// ringscore: the reference solution of the ring exercise. Turns the ring-case
// files inputs/input01.txt to inputs/input05.txt of the working folder into
// the score files outputs/output01.txt to outputs/output05.txt. Arguments are
// ignored.
#include "common/cases/case_path.h"
#include "common/run/run.h"
#include "ringscore/solver.h"

int main() {
  return common::runProgram(
      {"ringscore", {"inputs", "outputs"}, {common::kInputPrefix}, {common::kOutputPrefix}},
      ringscore::scoreCase);
}
