// casegen: writes a fresh set of random test inputs, inputs/input01.txt to
// inputs/input05.txt, in the working folder. Arguments are ignored.
#include <vector>

#include "casegen/generator.h"
#include "common/run/run.h"

int main() {
  std::vector<common::RunFile> written;
  return common::runProgram("casegen", {"inputs"}, [&written](int i, const common::Report& report) {
    casegen::generateCase(i, written, report);
  });
}
