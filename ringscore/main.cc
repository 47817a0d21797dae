// ringscore: the reference solution of the ring exercise. Turns the ring-case
// files inputs/input01.txt to inputs/input05.txt of the working folder into
// the score files outputs/output01.txt to outputs/output05.txt. Arguments are
// ignored.
#include <vector>

#include "common/run/run.h"
#include "ringscore/solver.h"

int main() {
  std::vector<common::RunFile> written;
  return common::runProgram("ringscore", {"inputs", "outputs"},
                            [&written](int i, const common::Report& report) {
                              ringscore::scoreCase(i, written, report);
                            });
}
