// What a run owns on Linux, for both programs alike: its case files against
// another run's at the same time, links made while it runs, and the stream
// its reports go to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/casegen_checks.h"
#include "e2e/ringscore_fixture.h"
#include "e2e/work_folder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A program, its exercise folder and what a whole run leaves there.
struct Program {
  const char* name;
  const char* exe;
  std::vector<std::string> folders;
  // The fault in the case files a run left, or "" if each is whole.
  std::string (*fault)(const WorkFolder& folder);
  // Fills a fresh exercise folder.
  void (*prepare)(const WorkFolder& folder);
};

std::string recordsFault(const WorkFolder& folder) {
  for (int i = 1; i <= common::kCaseCount; ++i) {
    const std::string fault = recordFileFault(folder.read(inputFile(i)));
    if (!fault.empty()) return inputFile(i) + ": " + fault;
  }
  return "";
}

std::string scoresFault(const WorkFolder& folder) {
  for (int i = 1; i <= common::kCaseCount; ++i) {
    if (folder.read(outputFile(i)) != textLines(kGoodScores)) {
      return outputFile(i) + " holds " + folder.read(outputFile(i));
    }
  }
  return "";
}

void noInputs(const WorkFolder&) {}
void goodInputs(const WorkFolder& folder) {
  for (int i = 1; i <= common::kCaseCount; ++i) folder.write(inputFile(i), "2\nB0R0G0\nR5\n");
}

const Program kPrograms[] = {
    {"casegen", CASEGEN_EXE, {"inputs"}, recordsFault, noInputs},
    {"ringscore", RINGSCORE_EXE, {"inputs", "outputs"}, scoresFault, goodInputs},
};

class RunFilesTest : public testing::TestWithParam<Program> {};

// Two runs started together in one exercise folder, each write slowed as a
// network share slows it: the later run waits for each file the other
// holds, so every file is one run's whole work, and both succeed.
TEST_P(RunFilesTest, TwoRunsAtOnceLeaveWholeFiles) {
  if (std::system("strace -o /dev/null true 2>/dev/null") != 0) GTEST_SKIP() << "no strace here";
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "LeakSanitizer cannot run under strace";
#endif
  const Program& program = GetParam();
  WorkFolder folder(program.folders);
  program.prepare(folder);
  const std::string slow = "strace -f -o /dev/null -e inject=write:delay_exit=20000 -- " +
                           fs::absolute(program.exe).string();
  const fs::path root = folder.path().parent_path();
  {
    std::ofstream script(root / "both.sh");
    script << "cd \"$1\" || exit 1\n"
           << "{ " << slow << " 2>../one.txt; echo $? >../one-status.txt; } &\n"
           << "{ " << slow << " 2>../two.txt; echo $? >../two-status.txt; } &\n"
           << "wait\n";
  }
  for (int trial = 1; trial <= 5; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const std::string both =
        "bash '" + (root / "both.sh").string() + "' '" + folder.path().string() + "'";
    ASSERT_EQ(std::system(both.c_str()), 0);
    EXPECT_EQ(folder.read("../one-status.txt"), "0\n") << folder.read("../one.txt");
    EXPECT_EQ(folder.read("../two-status.txt"), "0\n") << folder.read("../two.txt");
    EXPECT_EQ(program.fault(folder), "");
  }
}

// A case file that is a link to /dev/stderr while the reports go down a
// pipe is the reports' stream, and is refused as that, the link left as it
// was.
TEST_P(RunFilesTest, ALinkToTheReportsPipeIsTheReportsStream) {
  const Program& program = GetParam();
  WorkFolder folder(program.folders);
  program.prepare(folder);
  const std::string written = program.fault == scoresFault ? outputFile(2) : inputFile(2);
  fs::create_symlink("/dev/stderr", folder.path() / written);
  const fs::path reports = folder.path().parent_path() / "piped.txt";
  const std::string command = "cd '" + folder.path().string() + "' && " +
                              fs::absolute(program.exe).string() + " 2>&1 | cat >'" +
                              reports.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(folder.read("../piped.txt"),
            std::string(program.name) + ": " + written +
                ": cannot open for writing: it is the file the reports go to "
                "(standard error), not a case file\n");
  EXPECT_TRUE(fs::is_symlink(folder.path() / written));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, RunFilesTest, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& param) {
                           return std::string(param.param.name);
                         });

// A ring-case file that leads to a score file this run writes, through a
// link that dangles until an earlier case makes its target: it is refused,
// not read as ring strings.
TEST_F(RingscoreTest, ALinkToAScoreFileMadeEarlierInTheRunIsRefused) {
  writeCases();
  std::filesystem::remove(folder_.path() / inputFile(3));
  fs::create_symlink("../" + outputFile(2), folder_.path() / inputFile(3));
  const RunResult result = folder_.run(RINGSCORE_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: " + inputFile(3) +
                                     ": cannot open for reading: it is the same file as " +
                                     outputFile(2)});
  EXPECT_EQ(scores(3), "");
  expectGoodScores(casesBut({3}));
}

// Standard error open only for reading (`2< file`) takes no reports: a case
// file that is it is read as any other.
TEST_F(RingscoreTest, AReportsStreamOpenOnlyForReadingIsReadAsACase) {
  writeCases();
  const std::string command = "cd '" + folder_.path().string() + "' && " +
                              fs::absolute(RINGSCORE_EXE).string() + " 2<" + inputFile(1);
  EXPECT_EQ(std::system(command.c_str()), 0);
  expectGoodScores(casesBut());
}

}  // namespace
}  // namespace e2e
