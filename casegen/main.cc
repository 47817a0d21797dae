// casegen: writes a fresh set of random test inputs, inputs/input01.txt to
// inputs/input05.txt, in the working folder. Arguments are ignored.
#include "casegen/generator.h"
#include "common/cases/case_path.h"
#include "common/run/run.h"

int main() {
  return common::runProgram({"casegen", {"inputs"}, {}, {common::kInputPrefix}},
                            casegen::generateCase);
}
