// Both programs on Linux, as one table where they behave alike: what a run
// owns (its case files against another run's at the same time, links made
// while it runs, the stream its reports go to), and the files each case
// writes, when they are no files, cannot be written, or the standard
// streams were closed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/casegen_fixture.h"
#include "e2e/ringscore_fixture.h"
#include "e2e/work_folder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A program, its exercise folder and what a run leaves there.
struct Program {
  const char* name;
  const char* exe;
  std::vector<std::string> folders;
  std::string (*written)(int caseNumber);  // the file each case writes
  // The fault in the file case i wrote, or "" if it is whole.
  std::string (*fault)(const WorkFolder& folder, int caseNumber);
  // Fills a fresh exercise folder.
  void (*prepare)(const WorkFolder& folder);
};

std::string recordsFault(const WorkFolder& folder, int i) {
  return recordFileFault(folder.read(inputFile(i)));
}

std::string scoresFault(const WorkFolder& folder, int i) {
  const std::string scores = folder.read(outputFile(i));
  return scores == textLines(kGoodScores) ? "" : "it holds " + scores;
}

void noInputs(const WorkFolder&) {}
void goodInputs(const WorkFolder& folder) {
  for (int i = 1; i <= common::kCaseCount; ++i) folder.write(inputFile(i), kGoodCase);
}

const Program kPrograms[] = {
    {"casegen", CASEGEN_EXE, {"inputs"}, inputFile, recordsFault, noInputs},
    {"ringscore", RINGSCORE_EXE, {"inputs", "outputs"}, outputFile, scoresFault, goodInputs},
};

void PrintTo(const Program& program, std::ostream* os) { *os << program.name; }

class BothProgramsTest : public testing::TestWithParam<Program> {
 protected:
  BothProgramsTest() : program_(GetParam()), folder_(program_.folders) {
    program_.prepare(folder_);
  }

  // The faults of the files that `cases` wrote, each after its name; "" if
  // every one is whole.
  std::string faults(const std::vector<int>& cases) const {
    std::string all;
    for (int i : cases) {
      const std::string fault = program_.fault(folder_, i);
      if (!fault.empty()) all += program_.written(i) + ": " + fault + "\n";
    }
    return all;
  }
  // `message`, as the program prints it about the file case i writes.
  std::string about(int i, const std::string& message) const {
    return std::string(program_.name) + ": " + program_.written(i) + ": " + message;
  }
  const Program& program_;
  WorkFolder folder_;
};

// `PROGRAM 2>&1 | head`, head gone: the reports are lost, the cases are not.
TEST_P(BothProgramsTest, AClosedReportPipeLosesOnlyTheReports) {
  fs::create_directory(folder_.path() / program_.written(1));
  const RunResult result = folder_.runWithClosedErrorPipe(program_.exe);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(faults(casesBut({1})), "");
}

// A named pipe would hold the open until some program opened its other end.
TEST_P(BothProgramsTest, ANamedPipeIsReportedNotWaitedFor) {
  ASSERT_EQ(::mkfifo((folder_.path() / program_.written(4)).c_str(), 0644), 0);
  const RunResult result = folder_.run(program_.exe, "", "timeout 60");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{
                about(4, "cannot open for writing: it is a named pipe (FIFO), not a file")});
  EXPECT_EQ(faults(casesBut({4})), "");
}

// Started by a job runner with standard streams closed: every case lands in
// its own file, and a report gives the true reason.
TEST_P(BothProgramsTest, ClosedStandardStreamsChangeNoCase) {
  fs::create_directory(folder_.path() / program_.written(1));
  for (const char* closed : {"<&-", ">&-", "<&- >&-"}) {
    SCOPED_TRACE(closed);
    const RunResult result = folder_.run(program_.exe, closed);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.stderrLines(), std::vector<std::string>{about(
                                        1, "cannot open for writing: it is a folder, not a file")});
    EXPECT_EQ(faults(casesBut({1})), "");
  }
}

TEST_P(BothProgramsTest, WriteFailureIsReportedAndLaterCasesAreWritten) {
  fs::create_symlink("/dev/full", folder_.path() / program_.written(2));
  const RunResult result = folder_.run(program_.exe);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(), std::vector<std::string>{about(
                                      2, std::string("cannot write: ") + std::strerror(ENOSPC))});
  EXPECT_EQ(faults(casesBut({2})), "");
}

// Two runs started together in one exercise folder, each write slowed as a
// network share slows it: the later run waits for each file the other
// holds, so every file is one run's whole work, and both succeed.
TEST_P(BothProgramsTest, TwoRunsAtOnceLeaveWholeFiles) {
  if (std::system("strace -o /dev/null true 2>/dev/null") != 0) GTEST_SKIP() << "no strace here";
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "LeakSanitizer cannot run under strace";
#endif
  const std::string slow = "strace -f -o /dev/null -e inject=write:delay_exit=20000 -- " +
                           fs::absolute(program_.exe).string();
  const fs::path root = folder_.path().parent_path();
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
        "bash '" + (root / "both.sh").string() + "' '" + folder_.path().string() + "'";
    ASSERT_EQ(std::system(both.c_str()), 0);
    EXPECT_EQ(folder_.read("../one-status.txt"), "0\n") << folder_.read("../one.txt");
    EXPECT_EQ(folder_.read("../two-status.txt"), "0\n") << folder_.read("../two.txt");
    EXPECT_EQ(faults(casesBut()), "");
  }
}

// A case file that is a link to /dev/stderr while the reports go down a
// pipe is the reports' stream, and is refused as that, the link left as it
// was.
TEST_P(BothProgramsTest, ALinkToTheReportsPipeIsTheReportsStream) {
  const std::string written = program_.written(2);
  fs::create_symlink("/dev/stderr", folder_.path() / written);
  const fs::path reports = folder_.path().parent_path() / "piped.txt";
  const std::string command = "cd '" + folder_.path().string() + "' && " +
                              fs::absolute(program_.exe).string() + " 2>&1 | cat >'" +
                              reports.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(folder_.read("../piped.txt"),
            std::string(program_.name) + ": " + written +
                ": cannot open for writing: it is the file the reports go to "
                "(standard error), not a case file\n");
  EXPECT_TRUE(fs::is_symlink(folder_.path() / written));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, BothProgramsTest, testing::ValuesIn(kPrograms),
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
