// casegen on Linux: what only Linux can make happen to a run (named pipes
// swapped in, limits set with prlimit, a file system of the tests' own on
// FUSE).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/casegen_fixture.h"
#include "e2e/flush_failing_fs.h"
#include "e2e/work_folder.h"

namespace e2e {
namespace {

// A script that swaps a case file for a named pipe while runs go on: no run
// waits on the pipe. One that was swapped away again before it could be
// seen is told in the system's words, never called a pipe unseen.
TEST_F(CasegenTest, ANamedPipeSwappedInNeverHangsARun) {
  const auto inputs = folder_.path() / "inputs";
  folder_.write(inputFile(2), "old\n");
  ASSERT_EQ(::mkfifo((inputs / "pipe").c_str(), 0644), 0);
  const std::string pipe = "casegen: " + inputFile(2) +
                           ": cannot open for writing: it is a named pipe (FIFO), not a file";
  const std::string gone =
      "casegen: " + inputFile(2) + ": cannot open for writing: " + std::strerror(ENXIO);
  WorkFolder::Swapper swap(inputs / "input02.txt", inputs / "pipe");
  for (int trial = 0; trial < 100 && !testing::Test::HasFailure(); ++trial) {
    const RunResult result = run("", "timeout 20");
    ASSERT_NE(result.exitStatus, 124) << "run " << trial << " waited on the pipe";
    for (const std::string& line : result.stderrLines()) {
      EXPECT_TRUE(line == pipe || line == gone) << line;
    }
  }
}

// Case files that are links to the program's own standard streams: the
// shell's standard output and the last case's file are closed before a case
// opens its own, so /dev/stdout finds nothing there; the file the reports go
// to is refused, not written over. The shell's file stays as it was.
TEST_F(CasegenTest, LinksToTheStandardStreamsReachNoOtherFile) {
  folder_.write("shell.txt", "the shell's\n");
  folder_.write("notes.txt", "the author's\n");
  // Case 1 comes first: the shell's own files must be gone by then.
  std::filesystem::create_symlink("/dev/stdout", folder_.path() / "inputs" / "input01.txt");
  std::filesystem::create_symlink("/dev/stdin", folder_.path() / "inputs" / "input02.txt");
  std::filesystem::create_symlink("/dev/stderr", folder_.path() / "inputs" / "input03.txt");
  const RunResult result = run("< notes.txt >> shell.txt");
  EXPECT_EQ(result.exitStatus, 1);
  const std::string missing = std::string(": cannot open for writing: ") + std::strerror(ENOENT);
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{
                "casegen: " + inputFile(1) + missing, "casegen: " + inputFile(2) + missing,
                "casegen: " + inputFile(3) +
                    ": cannot open for writing: it is the file the reports go to (standard "
                    "error), not a case file"}));
  EXPECT_EQ(folder_.read("shell.txt"), "the shell's\n");
  EXPECT_EQ(folder_.read("notes.txt"), "the author's\n");
  expectCaseFiles(casesBut({1, 2, 3}));
}

// A grading sandbox's file-size limit: a write that crosses it fails, and
// every case meets its own fate: complete, or reported.
TEST_F(CasegenTest, AFileSizeLimitFailsOnlyTheCasesThatCrossIt) {
  // A file of one short record fits; one of two records never does.
  constexpr std::size_t kLimit = 30;
  // The limit holds for standard error too, so the reports go through a
  // pipe to a program outside it.
  const RunResult result =
      run("", "bash -c 'set -o pipefail; prlimit --fsize=" + std::to_string(kLimit) +
                  " -- \"$0\" 2>&1 | cat >&2'");
  const std::vector<std::string> lines = result.stderrLines();
  std::size_t reported = 0;
  for (int i = 1; i <= common::kCaseCount; ++i) {
    const std::string report =
        "casegen: " + inputFile(i) + ": cannot write: " + std::strerror(EFBIG);
    if (std::find(lines.begin(), lines.end(), report) != lines.end()) {
      ++reported;
      EXPECT_EQ(folder_.read(inputFile(i)).size(), kLimit) << inputFile(i);
    } else {
      EXPECT_EQ(recordFileFault(folder_.read(inputFile(i))), "") << inputFile(i);
    }
  }
  EXPECT_EQ(reported, lines.size()) << result.stderrText;
  // Four files in five hold more than one record, so a run that reports
  // nothing at all did not meet the limit.
  EXPECT_GT(reported, 0u);
  EXPECT_EQ(result.exitStatus, 1);
}

// A home folder on a network file system with a full quota: the write is
// taken, and the failure comes at the close, which is checked even where
// only the flush fails, and under a limit of three open files (standard
// input closed, so that the program can load its libraries).
TEST_F(CasegenTest, AWriteThatFailsAtTheCloseIsReported) {
  for (const char* launcher : kCloseLaunchers) {
    SCOPED_TRACE(launcher);
    FlushFailingFs::Faults faults;
    faults.close = {"input03.txt"};
    faults.flushOnly = {"input05.txt"};
    FlushFailingFs inputs(folder_.path() / "inputs", faults);
    if (!inputs.mounted()) GTEST_SKIP() << inputs.why();
    const RunResult result = run("<&-", launcher);
    EXPECT_EQ(result.exitStatus, 1);
    const std::string quota = std::strerror(EDQUOT);
    EXPECT_EQ(result.stderrLines(),
              (std::vector<std::string>{"casegen: inputs/input03.txt: cannot write: " + quota,
                                        "casegen: inputs/input05.txt: cannot write: " + quota}));
    expectCaseFiles(casesBut({3, 5}));
  }
}

// Every limit of address space under which casegen gets as far as its own
// code: no abort, no words of C++'s; a case out of memory is told in words.
TEST_F(CasegenTest, EveryMemoryLimitIsToldInWords) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any such limit";
#endif
  const std::size_t start = folder_.smallestStart(CASEGEN_EXE);
  ASSERT_GT(start, 0u);
  for (std::size_t extra = 0; extra <= 1024 * 1024; extra += 16 * 1024) {
    SCOPED_TRACE(std::to_string(extra / 1024) + " KiB above the smallest start");
    for (int i = 1; i <= common::kCaseCount; ++i) {
      std::filesystem::remove(folder_.path() / inputFile(i));
    }
    const RunResult result = folder_.runWithMemoryLimit(CASEGEN_EXE, start + extra);
    EXPECT_LE(result.exitStatus, 1) << result.stderrText;
    // Every case done, or told.
    for (int i = 1; i <= common::kCaseCount; ++i) {
      const bool told = result.stderrText.find(inputFile(i) + ":") != std::string::npos;
      const bool done =
          folder_.exists(inputFile(i)) && recordFileFault(folder_.read(inputFile(i))).empty();
      EXPECT_TRUE(told || done) << "case " << i << ": " << result.stderrText;
    }
    // Each line a case's, in words.
    std::vector<std::string> allowed;
    for (int i = 1; i <= common::kCaseCount; ++i) {
      allowed.push_back("casegen: " + inputFile(i) +
                        ": the memory this run may use ran out; the case stopped");
    }
    for (const std::string& line : result.stderrLines()) {
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), line), allowed.end()) << line;
    }
  }
  const RunResult result = folder_.runWithMemoryLimit(CASEGEN_EXE, start + 1024 * 1024);
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  expectCaseFiles(casesBut());
}

}  // namespace
}  // namespace e2e
