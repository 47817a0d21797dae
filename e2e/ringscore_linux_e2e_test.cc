// ringscore on Linux: what only Linux can make happen to a run (named pipes
// and sockets swapped in, leases, limits set with prlimit, /proc/self,
// system calls refused with strace, a file system of the tests' own on FUSE).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/flush_failing_fs.h"
#include "e2e/ringscore_fixture.h"
#include "e2e/work_folder.h"

namespace e2e {
namespace {

// A named pipe would hold the open until some program opened its other end
// (a score file that is one: both programs' table).
TEST_F(RingscoreTest, ANamedPipeIsReportedNotWaitedFor) {
  writeCases();
  std::filesystem::remove(folder_.path() / "inputs" / "input02.txt");
  ASSERT_EQ(::mkfifo((folder_.path() / "inputs" / "input02.txt").c_str(), 0644), 0);
  // A case file that is there, though no file, is not missing: no look-alike.
  folder_.write("inputs/input02.txt.txt", kGoodCase);
  const RunResult result = folder_.run(RINGSCORE_EXE, "", "timeout 60");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: inputs/input02.txt: cannot open for reading: it "
                                     "is a named pipe (FIFO), not a file"});
  EXPECT_EQ(scores(2), "");
  expectGoodScores(casesBut({2}));
}

// A script that swaps a case file for a named pipe while runs go on: what
// was opened is looked at, so no run waits on the pipe, and each either
// scores the case or reports the pipe. A pipe that refused the open and was
// swapped away before it could be seen is told in the system's words.
TEST_F(RingscoreTest, ANamedPipeSwappedInNeverHangsARun) {
  writeCases();
  const auto inputs = folder_.path() / "inputs";
  const auto outputs = folder_.path() / "outputs";
  folder_.write(outputFile(4), "old\n");
  ASSERT_EQ(::mkfifo((inputs / "pipe").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((outputs / "pipe").c_str(), 0644), 0);
  const std::string pipe = ": it is a named pipe (FIFO), not a file";
  const std::string inPipe = "ringscore: " + inputFile(2) + ": cannot open for reading" + pipe;
  const std::string outPipe = "ringscore: " + outputFile(4) + ": cannot open for writing" + pipe;
  const std::string outGone =
      "ringscore: " + outputFile(4) + ": cannot open for writing: " + std::strerror(ENXIO);
  WorkFolder::Swapper swapIn(inputs / "input02.txt", inputs / "pipe");
  WorkFolder::Swapper swapOut(outputs / "output04.txt", outputs / "pipe");
  for (int run = 0; run < 100 && !HasFailure(); ++run) {
    const RunResult result = folder_.run(RINGSCORE_EXE, "", "timeout 20");
    ASSERT_NE(result.exitStatus, 124) << "run " << run << " waited on the pipe";
    for (const std::string& line : result.stderrLines()) {
      EXPECT_TRUE(line == inPipe || line == outPipe || line == outGone) << line;
    }
  }
}

// A socket is no file either; opening one fails with ENXIO, which says
// nothing to an author.
TEST_F(RingscoreTest, ASocketIsSaidToBeOne) {
  writeCases();
  std::filesystem::remove(folder_.path() / inputFile(3));
  std::vector<int> listeners;
  for (const std::string& file : {inputFile(3), outputFile(4)}) {
    const auto socketPath = folder_.path() / file;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    listeners.push_back(listener);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
  }
  const RunResult result = run();
  for (const int listener : listeners) ::close(listener);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(
      result.stderrLines(),
      (std::vector<std::string>{
          "ringscore: " + inputFile(3) + ": cannot open for reading: it is a socket, not a file",
          "ringscore: " + outputFile(4) +
              ": cannot open for writing: it is a socket, not a file"}));
  expectGoodScores(casesBut({3, 4}));
}

// A terminal is no case file: a score file linked to one would show the
// scores there and keep none, and a ring-case file would wait for typing.
TEST_F(RingscoreTest, ATerminalIsSaidToBeOne) {
  writeCases();
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0) << std::strerror(errno);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const std::string pane = ::ptsname(terminal);
  std::filesystem::create_symlink(pane, folder_.path() / "outputs" / "output02.txt");
  std::filesystem::remove(folder_.path() / "inputs" / "input04.txt");
  std::filesystem::create_symlink(pane, folder_.path() / "inputs" / "input04.txt");
  const RunResult result = run();
  ::close(terminal);
  EXPECT_EQ(result.exitStatus, 1);
  const std::string terminalWords = ": it is a terminal, not a file";
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{
                "ringscore: " + outputFile(2) + ": cannot open for writing" + terminalWords,
                "ringscore: " + inputFile(4) + ": cannot open for reading" + terminalWords}));
  expectGoodScores(casesBut({2, 4}));
}

// A grading sandbox's file-size limit: the write that crosses it fails, and
// the later cases are still done.
TEST_F(RingscoreTest, AFileSizeLimitFailsOnlyTheCaseThatCrossesIt) {
  std::string many = "60\n";
  for (int k = 0; k < 60; ++k) many += "R0G0B0\n";
  writeCases({{2, many}});
  const RunResult result = folder_.run(RINGSCORE_EXE, "", "prlimit --fsize=100 --");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: " + outputFile(2) +
                                     ": cannot write: " + std::strerror(EFBIG)});
  EXPECT_EQ(scores(2).size(), 100u);
  expectGoodScores(casesBut({2}));
}

// Devices that read as files are read as files.
TEST_F(RingscoreTest, ADeviceThatReadsAsAFileIsRead) {
  writeCases();
  std::filesystem::remove(folder_.path() / "inputs" / "input02.txt");
  std::filesystem::create_symlink("/dev/null", folder_.path() / "inputs" / "input02.txt");
  const RunResult result = run();
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: inputs/input02.txt: the count of ring strings "
                                     "is missing"});
  expectGoodScores(casesBut({2}));
}

// A home folder on a network file system with a full quota: the write is
// taken, and the failure comes at the close, which is checked even where
// the flush fails and an fsync would pass, and under a limit of three open
// files (standard input closed, so that the program can load its
// libraries). A score file left empty by a bad case is checked at its
// close too; a file whose writes fail is told once, not again at its close;
// a file system that refuses an open with ENXIO is not said to hold a pipe.
TEST_F(RingscoreTest, AWriteThatFailsAtTheCloseIsReported) {
  for (const char* launcher : kCloseLaunchers) {
    SCOPED_TRACE(launcher);
    writeCases({{4, "x\n"}});
    FlushFailingFs::Faults faults;
    faults.close = {"output02.txt", "output03.txt", "output04.txt"};
    faults.writes = {"output03.txt"};
    faults.flushOnly = {"output05.txt"};
    faults.opens = {"output01.txt"};
    FlushFailingFs outputs(folder_.path() / "outputs", faults);
    if (!outputs.mounted()) GTEST_SKIP() << outputs.why();
    const RunResult result = folder_.run(RINGSCORE_EXE, "<&-", launcher);
    EXPECT_EQ(result.exitStatus, 1);
    const std::string quota = std::strerror(EDQUOT);
    EXPECT_EQ(result.stderrLines(),
              (std::vector<std::string>{
                  "ringscore: outputs/output01.txt: cannot open for writing: " +
                      std::string(std::strerror(ENXIO)),
                  "ringscore: outputs/output02.txt: cannot write: " + quota,
                  "ringscore: outputs/output03.txt: cannot write: " + quota,
                  "ringscore: inputs/input04.txt:1: count \"x\" is not a decimal integer",
                  "ringscore: outputs/output04.txt: cannot write: " + quota,
                  "ringscore: outputs/output05.txt: cannot write: " + quota}));
  }
}

// A file refused once opened (a folder, another case file of the run) keeps
// no descriptor: under three open files, the later cases still get theirs.
TEST_F(RingscoreTest, ARefusedFileKeepsNoDescriptor) {
  for (const char* launcher : kCloseLaunchers) {
    SCOPED_TRACE(launcher);
    writeCases();
    std::filesystem::remove(folder_.path() / inputFile(1));
    std::filesystem::create_directory(folder_.path() / inputFile(1));
    std::filesystem::remove(folder_.path() / outputFile(3));
    std::filesystem::create_hard_link(folder_.path() / inputFile(4),
                                      folder_.path() / outputFile(3));
    const RunResult result = folder_.run(RINGSCORE_EXE, "<&-", launcher);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(
        result.stderrLines(),
        (std::vector<std::string>{
            "ringscore: " + inputFile(1) + ": cannot open for reading: it is a folder, not a file",
            "ringscore: " + outputFile(3) + ": cannot open for writing: it is the same file as " +
                inputFile(4)}));
    expectGoodScores({2, 4, 5});
    std::filesystem::remove(folder_.path() / inputFile(1));
    std::filesystem::remove(folder_.path() / outputFile(3));
  }
}

// A disk going bad under one ring-case file: the read fails, the case is
// told so, and the others are scored. The close of a file that was only
// read is checked too: a network file system may report there what went
// wrong.
TEST_F(RingscoreTest, AFailedReadIsReported) {
  FlushFailingFs::Faults faults;
  faults.reads = {"input02.txt"};
  faults.close = {"input03.txt"};
  FlushFailingFs inputs(folder_.path() / "inputs", faults);
  if (!inputs.mounted()) GTEST_SKIP() << inputs.why();
  writeCases();
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{
                "ringscore: " + inputFile(2) + ": cannot read: " + std::strerror(EIO),
                "ringscore: " + inputFile(3) + ": cannot read: " + std::strerror(EDQUOT)}));
  EXPECT_EQ(scores(2), "");
  expectGoodScores(casesBut({2}));
}

// Case files that are links to the program's own standard streams reach
// nothing of another case, nor the file the reports go to, nor the author's
// files the shell gave it (`ringscore < notes.txt >> log.txt`): /dev/stdin
// and /dev/stdout find nothing there in a score file's open (what the shell
// gave was closed at start, and each case's files at its end); as a
// ring-case file, /dev/stdout is the case's own score file; /dev/stderr is
// the reports' file. Every other file stays as it was.
TEST_F(RingscoreTest, LinksToTheStandardStreamsReachNoOtherFile) {
  const std::string missing = std::strerror(ENOENT);
  const std::string reports = "it is the file the reports go to (standard error), not a case file";
  const struct {
    bool scoreFile;  // else the ring-case file
    const char* target;
    std::string report;  // after "PATH: "
  } rows[] = {
      {true, "/dev/stdin", "cannot open for writing: " + missing},
      {true, "/dev/stdout", "cannot open for writing: " + missing},
      {true, "/proc/self/fd/0", "cannot open for writing: " + missing},
      {true, "/dev/stderr", "cannot open for writing: " + reports},
      {false, "/dev/stdin", "cannot open for reading: " + missing},
      {false, "/dev/stdout",
       "cannot open for reading: it is the same file as outputs/output0N.txt"},
      {false, "/proc/self/fd/1",
       "cannot open for reading: it is the same file as outputs/output0N.txt"},
      {false, "/dev/stderr", "cannot open for reading: " + reports},
  };
  for (const int i : {1, 2}) {
    for (const auto& row : rows) {
      const std::string link = row.scoreFile ? outputFile(i) : inputFile(i);
      SCOPED_TRACE(link + " -> " + row.target);
      writeCases();
      for (int k : casesBut({i})) folder_.write(outputFile(k), "old\n");
      folder_.write("notes.txt", kGoodCase);
      folder_.write("log.txt", "the author's log\n");
      std::filesystem::remove(folder_.path() / link);
      std::filesystem::create_symlink(row.target, folder_.path() / link);
      const RunResult result = run("< notes.txt >> log.txt");
      std::string report = row.report;
      if (const auto n = report.find("0N"); n != std::string::npos) {
        report[n + 1] = static_cast<char>('0' + i);
      }
      EXPECT_EQ(result.exitStatus, 1);
      EXPECT_EQ(result.stderrLines(),
                std::vector<std::string>{"ringscore: " + link + ": " + report});
      for (int k : casesBut({i})) EXPECT_EQ(folder_.read(inputFile(k)), kGoodCase) << k;
      EXPECT_EQ(folder_.read("notes.txt"), kGoodCase);
      EXPECT_EQ(folder_.read("log.txt"), "the author's log\n");
      expectGoodScores(casesBut({i}));
      std::filesystem::remove(folder_.path() / link);
    }
  }
}

// A grading sandbox's memory limit (ulimit -v). A ring string of 16 MiB
// needs about twice its size beyond what an ordinary run needs: itself and
// countPoints' copy. Under less, it is reported at its line, as one too
// long to hold, and the later cases are done.
TEST_F(RingscoreTest, ALongRingStringUnderAMemoryLimit) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any such limit";
#endif
  constexpr std::size_t kMiB = 1024 * 1024;
  const auto runUnder = [this](std::size_t bytes) {
    return folder_.run(RINGSCORE_EXE, "", "prlimit --as=" + std::to_string(bytes) + " --");
  };
  // What an ordinary run needs, to a quarter of a MiB.
  writeCases();
  std::size_t enough = 256 * kMiB;
  ASSERT_EQ(runUnder(enough).exitStatus, 0);
  for (std::size_t tooLittle = 0; enough - tooLittle > kMiB / 4;) {
    const std::size_t middle = tooLittle + (enough - tooLittle) / 2;
    (runUnder(middle).exitStatus == 0 ? enough : tooLittle) = middle;
  }
  std::string ring;
  while (ring.size() < 16 * kMiB) ring += "R0G0B0R1";
  writeCases({{1, "1\n" + ring + "\n"}});

  RunResult result = runUnder(enough + 16 * kMiB * 5 / 2);
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  EXPECT_EQ(scores(1), textLines({"1"}));
  expectGoodScores(casesBut({1}));

  // Too little to put the string together; enough for that, but not for
  // the scorer's copy; and a count as long, on line 1.
  const struct {
    std::size_t extra;
    std::string text;
    std::string report;
  } rows[] = {
      {8 * kMiB, "1\n" + ring + "\n", ":2: ring string"},
      {24 * kMiB, "1\n" + ring + "\n", ":2: ring string"},
      {8 * kMiB, ring + "\n", ":1: count"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.report + " with " + std::to_string(row.extra / kMiB) + " MiB more");
    writeCases({{1, row.text}});
    result = runUnder(enough + row.extra);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.stderrLines(),
              std::vector<std::string>{"ringscore: " + inputFile(1) + row.report + " \"" +
                                       ring.substr(0, 40) +
                                       "...\" is too long to hold in the memory this run may use; "
                                       "the rest of the file is skipped"});
    EXPECT_EQ(scores(1), "");
    expectGoodScores(casesBut({1}));
  }
}

// Every limit of address space under which the program gets as far as its
// own code, from the smallest to more than a 10 MiB ring string needs: no
// abort, no words of C++'s, and a case out of memory told once, in words,
// at the line of the ring string where it had got that far. The string has
// a stray pair, which is told only where it can be held.
TEST_F(RingscoreTest, EveryMemoryLimitIsToldInWords) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any such limit";
#endif
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = 1024 * kKiB;
  std::string ring = "Rx";
  while (ring.size() < 10 * kMiB) ring += "R0G0B0R1";
  writeCases({{1, "2\nR0G0B0\n" + ring + "\n"}});
  const std::size_t start = folder_.smallestStart(RINGSCORE_EXE);
  ASSERT_GT(start, 0u);
  std::vector<std::size_t> limits;
  for (std::size_t extra = 0; extra <= 512 * kKiB; extra += 16 * kKiB)
    limits.push_back(start + extra);
  for (std::size_t extra = kMiB; extra <= 40 * kMiB; extra += kMiB) limits.push_back(start + extra);
  const std::string atItsLine = "ringscore: " + inputFile(1) + ":3: ring string \"" +
                                ring.substr(0, 40) +
                                "...\" is too long to hold in the memory this run may use; the "
                                "rest of the file is skipped";
  const std::string stray = "ringscore: " + inputFile(1) + ":3: ring string \"" +
                            ring.substr(0, 40) +
                            "...\" has a rod at column 2 that is not a digit 0 to 9";
  for (const std::size_t limit : limits) {
    SCOPED_TRACE(std::to_string(limit / kKiB) + " KiB, " + std::to_string((limit - start) / kKiB) +
                 " KiB above the smallest start");
    for (int i = 1; i <= common::kCaseCount; ++i) {
      std::filesystem::remove(folder_.path() / outputFile(i));
    }
    const RunResult result = folder_.runWithMemoryLimit(RINGSCORE_EXE, limit);
    EXPECT_LE(result.exitStatus, 1) << result.stderrText;
    // Every case done, or told.
    for (int i = 1; i <= common::kCaseCount; ++i) {
      const bool told = result.stderrText.find(inputFile(i) + ":") != std::string::npos;
      const bool done =
          folder_.exists(outputFile(i)) &&
          scores(i) == textLines(i == 1 ? std::vector<std::string>{"1", "1"} : kGoodScores);
      EXPECT_TRUE(told || done) << "case " << i << ": " << result.stderrText;
    }
    EXPECT_EQ(result.stderrText.find("std::"), std::string::npos) << result.stderrText;
    // Each line one of these, and case 1 told once at most.
    std::vector<std::string> allowed = {atItsLine, stray};
    for (int i = 1; i <= common::kCaseCount; ++i) {
      allowed.push_back("ringscore: " + inputFile(i) +
                        ": the memory this run may use ran out; the case stopped");
    }
    int caseOne = 0;
    for (const std::string& line : result.stderrLines()) {
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), line), allowed.end()) << line;
      if (line.find(inputFile(1)) != std::string::npos) ++caseOne;
    }
    EXPECT_LE(caseOne, 1) << result.stderrText;
    // A case that ran out of memory gives it all back: wherever case 1 got
    // as far as its long string, the small cases after it are done.
    if (scores(1).rfind(textLines({"1"}), 0) == 0) {
      for (int i = 2; i <= common::kCaseCount; ++i) {
        EXPECT_EQ(scores(i), textLines(kGoodScores)) << "case " << i << ": " << result.stderrText;
      }
    }
  }
  // Enough at last.
  const RunResult result = folder_.runWithMemoryLimit(RINGSCORE_EXE, limits.back());
  EXPECT_EQ(result.stderrLines(), std::vector<std::string>{stray});
  EXPECT_EQ(scores(1), textLines({"1", "1"}));
  expectGoodScores(casesBut({1}));
}

// Another process that holds a read lease on `file` until the test ends it:
// asked to give it back (SIGIO), it does a moment later, or, with
// `takeAgain`, at once, and takes it again each time.
class LeaseHolder {
 public:
  LeaseHolder(const std::string& file, bool takeAgain) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      sigset_t io;
      sigemptyset(&io);
      sigaddset(&io, SIGIO);
      sigprocmask(SIG_BLOCK, &io, nullptr);
      const int fd = ::open(file.c_str(), O_RDONLY);
      const char leased = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0 ? 1 : 0;
      (void)!::write(ready[1], &leased, 1);
      const struct timespec patience = {30, 0};
      const struct timespec moment = {0, 200 * 1000 * 1000};
      while (leased == 1 && sigtimedwait(&io, nullptr, &patience) == SIGIO) {
        if (!takeAgain) ::nanosleep(&moment, nullptr);
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        if (!takeAgain) break;
        ::fcntl(fd, F_SETLEASE, F_RDLCK);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    char leased = 0;
    if (pid_ > 0) (void)!::read(ready[0], &leased, 1);
    ::close(ready[0]);
    leased_ = leased == 1;
  }
  ~LeaseHolder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  LeaseHolder(const LeaseHolder&) = delete;
  LeaseHolder& operator=(const LeaseHolder&) = delete;

  bool leased() const { return leased_; }

 private:
  pid_t pid_ = -1;
  bool leased_ = false;
};

// A file under a lease (an NFS server's delegation, a Samba oplock, here a
// read lease another process holds): the open asks the holder to give it
// back and waits until it does, as an ordinary open would; the case is
// done.
TEST_F(RingscoreTest, AFileUnderALeaseIsWaitedFor) {
  writeCases();
  folder_.write(outputFile(2), "old\n");
  LeaseHolder holder((folder_.path() / "outputs" / "output02.txt").string(), false);
  if (!holder.leased()) GTEST_SKIP() << "this file system gives no lease";
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  expectGoodScores(casesBut());
}

// A holder that gives the lease back when asked and at once takes it again:
// once the system's lease-break time is up, the file is told as held by
// another program, and left as it was. The time is made 1 s for this run
// alone, in a mount namespace of its own.
TEST_F(RingscoreTest, AFileHeldPastTheLeaseBreakTimeIsSaidToBeHeld) {
  writeCases();
  folder_.write(outputFile(2), "old\n");
  const std::filesystem::path breakTime = folder_.path().parent_path() / "lease-break-time";
  { std::ofstream(breakTime) << "1\n"; }
  const std::string launcher = "unshare -m sh -c 'mount --bind \"" + breakTime.string() +
                               "\" /proc/sys/fs/lease-break-time && exec \"$@\"' sh";
  if (std::system((launcher + " grep -qx 1 /proc/sys/fs/lease-break-time 2>/dev/null").c_str()) !=
      0) {
    GTEST_SKIP() << "no mount namespace of the test's own here";
  }
  LeaseHolder holder((folder_.path() / "outputs" / "output02.txt").string(), true);
  if (!holder.leased()) GTEST_SKIP() << "this file system gives no lease";
  const RunResult result = folder_.run(RINGSCORE_EXE, "", launcher);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: " + outputFile(2) +
                                     ": cannot open for writing: the file is open in another "
                                     "program; close it there and run again"});
  EXPECT_EQ(folder_.read(outputFile(2)), "old\n");
  expectGoodScores(casesBut({2}));
}

// Why a system call's failure cannot be injected with strace here, or
// nullptr where it can.
const char* whyNoStrace() {
#ifdef __SANITIZE_ADDRESS__
  return "LeakSanitizer cannot run under strace";
#else
  return std::system("strace -o /dev/null true 2>/dev/null") != 0 ? "strace cannot trace here"
                                                                  : nullptr;
#endif
}

// The launcher that fails every call of `syscall` with `error` (strace's
// inject=).
std::string failing(const std::string& syscall, const std::string& error) {
  return "strace -o /dev/null -e inject=" + syscall + ":error=" + error + " --";
}

// A sandbox that refuses fcntl (a seccomp filter): nothing the programs do
// needs it, and no case says otherwise.
TEST_F(RingscoreTest, ARefusedFcntlChangesNothing) {
  if (const char* why = whyNoStrace()) GTEST_SKIP() << why;
  writeCases();
  const RunResult result = folder_.run(RINGSCORE_EXE, "", failing("fcntl", "EPERM"));
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  expectGoodScores(casesBut());
}

// Only a working folder that is gone (ENOENT) is said to be deleted; any
// other reason the system cannot tell it is given in its own words.
TEST_F(RingscoreTest, AWorkingFolderTheSystemCannotTellIsSaidToBe) {
  if (const char* why = whyNoStrace()) GTEST_SKIP() << why;
  writeCases();
  const RunResult result = folder_.run(RINGSCORE_EXE, "", failing("getcwd", "EACCES"));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: cannot tell which folder this is: " +
                                     std::string(std::strerror(EACCES))});
  expectGoodScores(casesBut());
}

// A working folder it may not look in is not one without folders.
TEST_F(RingscoreTest, AWorkingFolderItMayNotLookInIsSaidToBe) {
  // Root reads any folder; without those two powers it is held to the mode.
  // Others could not even start the program in the folder.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the program without root's powers";
  writeCases();
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::none);
  const RunResult result =
      folder_.run(RINGSCORE_EXE, "", "setpriv --bounding-set=-dac_override,-dac_read_search --");
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(result.exitStatus, 1);
  const std::string denied = std::strerror(EACCES);
  std::vector<std::string> expected;
  for (int i = 1; i <= common::kCaseCount; ++i) {
    expected.push_back("ringscore: " + outputFile(i) + ": cannot open for writing: " + denied);
  }
  expected.push_back("ringscore: " + folder_.absolute() +
                     ": cannot look in this folder: " + denied);
  EXPECT_EQ(result.stderrLines(), expected);
}

}  // namespace
}  // namespace e2e
