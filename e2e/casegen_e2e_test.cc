// casegen, run as an exercise author runs it: in a working folder with
// `inputs`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/case_path.h"
#include "e2e/work_folder.h"

#ifdef _WIN32
#include "e2e/held_file.h"
#endif

#ifndef _WIN32
#include <sys/stat.h>

#include "e2e/flush_failing_fs.h"
#endif

namespace e2e {
namespace {

// A number as the generator writes it: plain decimal in [1, max].
bool isNumberUpTo(const std::string& text, long max) {
  if (text.empty() || text.size() > 7 || text[0] == '0') return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return std::stol(text) <= max;
}

// What is wrong with `text` as a generator case file, or "" if nothing.
std::string recordFileFault(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(kNewline, start)) != std::string::npos;) {
    lines.push_back(text.substr(start, end - start));
    start = end + std::strlen(kNewline);
  }
  if (start != text.size()) return "the last line has no line ending";
  if (lines.empty() || !isNumberUpTo(lines[0], 20)) return "no count from 1 to 20 on line 1";
  if (lines.size() != std::stoul(lines[0]) + 1) return "the count does not match the records";
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos || !isNumberUpTo(line.substr(0, first), 1000000) ||
        !isNumberUpTo(line.substr(first + 1, second - first - 1), 1000000) ||
        !isNumberUpTo(line.substr(second + 1), 1000000)) {
      return "line " + std::to_string(k + 1) + " is no record: \"" + line + "\"";
    }
  }
  return "";
}

std::string caseSet(const WorkFolder& folder) {
  std::string all;
  for (int i = 1; i <= common::kCaseCount; ++i) all += folder.read(inputFile(i));
  return all;
}

void expectCaseFiles(const WorkFolder& folder, const std::vector<int>& cases) {
  for (int i : cases) {
    ASSERT_TRUE(folder.exists(inputFile(i))) << inputFile(i);
    EXPECT_EQ(recordFileFault(folder.read(inputFile(i))), "") << inputFile(i);
  }
}

TEST(CasegenTest, WritesFiveRecordFilesSilently) {
  WorkFolder folder({"inputs"});
  const RunResult result = folder.run(CASEGEN_EXE, "--help and other arguments are ignored");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stderrText, "");
  expectCaseFiles(folder, casesBut());
  // Nothing else, and in particular no file named with a backslash.
  std::vector<std::string> caseFiles;
  for (int i : casesBut()) caseFiles.push_back(inputFile(i));
  EXPECT_EQ(folder.files(), caseFiles);
#ifndef _WIN32
  // Made as any program makes a file: readable and writable as the umask
  // lets them be, and executable by no one.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  for (const std::string& file : caseFiles) {
    struct stat info {};
    ASSERT_EQ(::stat((folder.path() / file).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << file;
  }
#endif
}

TEST(CasegenTest, EachRunOverwritesWithNewFilesAndLeavesOthersAlone) {
  WorkFolder folder({"inputs"});
  // Longer than any case file, so an append or a partial overwrite shows.
  folder.write(inputFile(1), std::string(40, '9') + "\n" + std::string(500, '7') + "\n");
  const std::string notACase = inputFile(common::kCaseCount + 1);
  folder.write(notACase, "keep\n");
  folder.write("inputs/notes.txt", "keep\n");

  ASSERT_EQ(folder.run(CASEGEN_EXE).exitStatus, 0);
  expectCaseFiles(folder, casesBut());
  const std::string first = caseSet(folder);
  ASSERT_EQ(folder.run(CASEGEN_EXE).exitStatus, 0);
  expectCaseFiles(folder, casesBut());
  EXPECT_NE(caseSet(folder), first) << "two runs wrote the same case set";
  EXPECT_EQ(folder.read(notACase), "keep\n");
  EXPECT_EQ(folder.read("inputs/notes.txt"), "keep\n");
}

TEST(CasegenTest, MissingInputsFolderIsReportedForEveryCase) {
  WorkFolder folder({});
  const RunResult result = folder.run(CASEGEN_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  std::vector<std::string> expected =
      missingFolderReports("casegen", inputFile, "cannot open for writing");
  expected.push_back("casegen: " + folder.absolute() +
                     ": no folder inputs here; make it here if this is the exercise folder, or run "
                     "casegen in the exercise folder that holds it" +
                     copyAdvice("casegen"));
  EXPECT_EQ(result.stderrLines(), expected);
  EXPECT_TRUE(folder.files().empty());
  EXPECT_FALSE(folder.exists("inputs"));
}

TEST(CasegenTest, CaseFileThatCannotBeOpenedSpoilsNoOther) {
  WorkFolder folder({"inputs"});
  std::filesystem::create_directory(folder.path() / "inputs" / "input03.txt");
  const RunResult result = folder.run(CASEGEN_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  const auto lines = result.stderrLines();
  ASSERT_EQ(lines.size(), 1u) << result.stderrText;
  EXPECT_EQ(
      lines[0].rfind("casegen: " + shownPath(inputFile(3)) + ": cannot open for writing: ", 0), 0u)
      << lines[0];
  expectCaseFiles(folder, casesBut({3}));
}

#ifdef _WIN32
// A case file that another program holds, or that is read-only: the report
// says so and what to do, and the other cases are written.
TEST(CasegenTest, BlockedCaseFileIsReportedAndTheOthersAreWritten) {
  struct Row {
    const char* name;
    std::optional<HeldFile::Sharing> held;  // none: read-only
    std::string report;
  };
  const std::string held = "the file is open in another program; close it there and run again";
  const Row rows[] = {
      {"held", HeldFile::Sharing::kNone, held},
      {"open in Excel", HeldFile::Sharing::kRead, held},
      {"read-only", std::nullopt,
       "the file is read-only; clear Read-only in its Properties and run again"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WorkFolder folder({"inputs"});
    folder.write(inputFile(2), "old\n");
    const auto file = folder.path() / "inputs" / "input02.txt";
    std::optional<HeldFile> holder;
    if (row.held) {
      holder.emplace(file, *row.held);
      ASSERT_TRUE(holder->held());
    } else if (!setReadOnly(file, true)) {
      setReadOnly(file, false);
      std::cout << "read-only row not run: a read-only file can still be written here\n";
      continue;
    }
    const RunResult result = folder.run(CASEGEN_EXE);
    holder.reset();
    if (!row.held) setReadOnly(file, false);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.stderrLines(),
              std::vector<std::string>{"casegen: " + shownPath(inputFile(2)) +
                                       ": cannot open for writing: " + row.report});
    EXPECT_EQ(folder.read(inputFile(2)), "old\n");
    expectCaseFiles(folder, casesBut({2}));
  }
}
#endif

#ifndef _WIN32
// `casegen 2>&1 | head`, head gone: the reports are lost, the cases are not.
TEST(CasegenTest, AClosedReportPipeLosesOnlyTheReports) {
  WorkFolder folder({"inputs"});
  std::filesystem::create_directory(folder.path() / "inputs" / "input01.txt");
  const RunResult result = folder.runWithClosedErrorPipe(CASEGEN_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  expectCaseFiles(folder, casesBut({1}));
}

// A named pipe would hold the open until some program read from it.
TEST(CasegenTest, ANamedPipeIsReportedNotWaitedFor) {
  WorkFolder folder({"inputs"});
  ASSERT_EQ(::mkfifo((folder.path() / "inputs" / "input03.txt").c_str(), 0644), 0);
  const RunResult result = folder.run(CASEGEN_EXE, "", "timeout 60");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"casegen: inputs/input03.txt: cannot open for writing: it is "
                                     "a named pipe (FIFO), not a file"});
  expectCaseFiles(folder, casesBut({3}));
}

// A script that swaps a case file for a named pipe while runs go on: no run
// waits on the pipe. One that was swapped away again before it could be
// seen is told in the system's words, never called a pipe unseen.
TEST(CasegenTest, ANamedPipeSwappedInNeverHangsARun) {
  WorkFolder folder({"inputs"});
  const auto inputs = folder.path() / "inputs";
  folder.write(inputFile(2), "old\n");
  ASSERT_EQ(::mkfifo((inputs / "pipe").c_str(), 0644), 0);
  const std::string pipe = "casegen: " + inputFile(2) +
                           ": cannot open for writing: it is a named pipe (FIFO), not a file";
  const std::string gone =
      "casegen: " + inputFile(2) + ": cannot open for writing: " + std::strerror(ENXIO);
  WorkFolder::Swapper swap(inputs / "input02.txt", inputs / "pipe");
  for (int run = 0; run < 100 && !testing::Test::HasFailure(); ++run) {
    const RunResult result = folder.run(CASEGEN_EXE, "", "timeout 20");
    ASSERT_NE(result.exitStatus, 124) << "run " << run << " waited on the pipe";
    for (const std::string& line : result.stderrLines()) {
      EXPECT_TRUE(line == pipe || line == gone) << line;
    }
  }
}

// Started by a job runner with standard streams closed: every case lands in
// its own file, and a report gives the true reason.
TEST(CasegenTest, ClosedStandardStreamsChangeNoCase) {
  for (const char* closed : {"<&-", ">&-", "<&- >&-"}) {
    SCOPED_TRACE(closed);
    WorkFolder folder({"inputs", "inputs/input01.txt"});
    const RunResult result = folder.run(CASEGEN_EXE, closed);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.stderrLines(),
              std::vector<std::string>{"casegen: " + inputFile(1) +
                                       ": cannot open for writing: it is a folder, not a file"});
    expectCaseFiles(folder, casesBut({1}));
  }
}

// Case files that are links to the program's own standard streams: the
// shell's standard output and the last case's file are closed before a case
// opens its own, so /dev/stdout finds nothing there; the file the reports go
// to is refused, not written over. The shell's file stays as it was.
TEST(CasegenTest, LinksToTheStandardStreamsReachNoOtherFile) {
  WorkFolder folder({"inputs"});
  folder.write("shell.txt", "the shell's\n");
  folder.write("notes.txt", "the author's\n");
  // Case 1 comes first: the shell's own files must be gone by then.
  std::filesystem::create_symlink("/dev/stdout", folder.path() / "inputs" / "input01.txt");
  std::filesystem::create_symlink("/dev/stdin", folder.path() / "inputs" / "input02.txt");
  std::filesystem::create_symlink("/dev/stderr", folder.path() / "inputs" / "input03.txt");
  const RunResult result = folder.run(CASEGEN_EXE, "< notes.txt >> shell.txt");
  EXPECT_EQ(result.exitStatus, 1);
  const std::string missing = std::string(": cannot open for writing: ") + std::strerror(ENOENT);
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{
                "casegen: " + inputFile(1) + missing, "casegen: " + inputFile(2) + missing,
                "casegen: " + inputFile(3) +
                    ": cannot open for writing: it is the file the reports go to (standard "
                    "error), not a case file"}));
  EXPECT_EQ(folder.read("shell.txt"), "the shell's\n");
  EXPECT_EQ(folder.read("notes.txt"), "the author's\n");
  expectCaseFiles(folder, casesBut({1, 2, 3}));
}

// An input file that is another name of one written before in the run (a
// hard link, a symbolic link) is refused by name, not written twice.
TEST(CasegenTest, AnInputFileThatIsAnEarlierOneIsRefused) {
  WorkFolder folder({"inputs"});
  folder.write(inputFile(1), "old\n");
  folder.write(inputFile(3), "old\n");
  const auto inputs = folder.path() / "inputs";
  std::filesystem::create_hard_link(inputs / "input01.txt", inputs / "input02.txt");
  std::filesystem::create_symlink("input03.txt", inputs / "input05.txt");
  const RunResult result = folder.run(CASEGEN_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  const std::string same = ": cannot open for writing: it is the same file as ";
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{"casegen: " + inputFile(2) + same + inputFile(1),
                                      "casegen: " + inputFile(5) + same + inputFile(3)}));
  expectCaseFiles(folder, casesBut({2, 5}));
}

// A grading sandbox's file-size limit: a write that crosses it fails, and
// every case meets its own fate: complete, or reported.
TEST(CasegenTest, AFileSizeLimitFailsOnlyTheCasesThatCrossIt) {
  WorkFolder folder({"inputs"});
  // A file of one short record fits; one of two records never does.
  constexpr std::size_t kLimit = 30;
  // The limit holds for standard error too, so the reports go through a
  // pipe to a program outside it.
  const RunResult result =
      folder.run(CASEGEN_EXE, "",
                 "bash -c 'set -o pipefail; prlimit --fsize=" + std::to_string(kLimit) +
                     " -- \"$0\" 2>&1 | cat >&2'");
  const std::vector<std::string> lines = result.stderrLines();
  std::size_t reported = 0;
  for (int i = 1; i <= common::kCaseCount; ++i) {
    const std::string report =
        "casegen: " + inputFile(i) + ": cannot write: " + std::strerror(EFBIG);
    if (std::find(lines.begin(), lines.end(), report) != lines.end()) {
      ++reported;
      EXPECT_EQ(folder.read(inputFile(i)).size(), kLimit) << inputFile(i);
    } else {
      EXPECT_EQ(recordFileFault(folder.read(inputFile(i))), "") << inputFile(i);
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
TEST(CasegenTest, AWriteThatFailsAtTheCloseIsReported) {
  for (const char* launcher : kCloseLaunchers) {
    SCOPED_TRACE(launcher);
    WorkFolder folder({"inputs"});
    FlushFailingFs::Faults faults;
    faults.close = {"input03.txt"};
    faults.flushOnly = {"input05.txt"};
    FlushFailingFs inputs(folder.path() / "inputs", faults);
    if (!inputs.mounted()) GTEST_SKIP() << inputs.why();
    const RunResult result = folder.run(CASEGEN_EXE, "<&-", launcher);
    EXPECT_EQ(result.exitStatus, 1);
    const std::string quota = std::strerror(EDQUOT);
    EXPECT_EQ(result.stderrLines(),
              (std::vector<std::string>{"casegen: inputs/input03.txt: cannot write: " + quota,
                                        "casegen: inputs/input05.txt: cannot write: " + quota}));
    expectCaseFiles(folder, casesBut({3, 5}));
  }
}

TEST(CasegenTest, WriteFailureIsReportedAndLaterCasesAreWritten) {
  WorkFolder folder({"inputs"});
  std::filesystem::create_symlink("/dev/full", folder.path() / "inputs" / "input02.txt");
  const RunResult result = folder.run(CASEGEN_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"casegen: " + shownPath(inputFile(2)) +
                                     ": cannot write: " + std::strerror(ENOSPC)});
  expectCaseFiles(folder, casesBut({2}));
}
#endif

}  // namespace
}  // namespace e2e
