#include "common/platform/case_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "common/messages/problem.h"
#include "common/messages/report_log.h"
#include "common/platform/case_io_shared.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace common {
namespace {

using Mode = CaseFile::Mode;

// The descriptor calls the tests need, on both platforms.
#ifdef _WIN32
int dupOf(int fd) { return _dup(fd); }
void putOn(int fd, int target) { _dup2(fd, target); }
void closeFd(int fd) { _close(fd); }
int openForWriting(const std::filesystem::path& file) { return _wopen(file.c_str(), _O_WRONLY); }
bool isFree(int fd) { return _get_osfhandle(fd) == -1; }
constexpr const char* kLineEnd = "\r\n";
#else
int dupOf(int fd) { return ::dup(fd); }
void putOn(int fd, int target) { ::dup2(fd, target); }
void closeFd(int fd) { ::close(fd); }
int openForWriting(const std::filesystem::path& file) { return ::open(file.c_str(), O_WRONLY); }
bool isFree(int fd) { return ::fcntl(fd, F_GETFD) < 0; }
constexpr const char* kLineEnd = "\n";
#endif

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A case file takes over the process's standard input or output, which
// the test runner prints to: they are set aside for the test and put back
// before anything is checked.
class CaseFileTest : public testing::Test {
 protected:
  void SetUp() override {
    savedIn_ = dupOf(0);
    savedOut_ = dupOf(1);
    closeFd(0);
    closeFd(1);
    { std::ofstream(file_, std::ios::binary) << "2\nR0G0B0\nR1\n"; }
  }
  void TearDown() override {
    restore();
    std::error_code ignored;
    std::filesystem::remove(link_, ignored);
    std::filesystem::remove(file_, ignored);
  }
  void restore() {
    if (savedIn_ < 0) return;
    putOn(savedIn_, 0);
    putOn(savedOut_, 1);
    closeFd(savedIn_);
    closeFd(savedOut_);
    savedIn_ = savedOut_ = -1;
  }

  // One file a test and a process: the tests run side by side.
  const std::filesystem::path file_ =
      std::filesystem::temp_directory_path() /
      ("casekit-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
       "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".txt");
  // Another name of the same file (a hard link).
  const std::filesystem::path link_ = file_.string() + ".link";

 private:
  int savedIn_ = -1;
  int savedOut_ = -1;
};

TEST_F(CaseFileTest, LinesReachTheFileAtOnceAndTheCloseIsChecked) {
  FileLedger files;
  CaseFile out;
  const auto opened = out.open(file_.string(), Mode::kWrite, files);
  const bool wrote = out.write("1\n") && out.write("10\n");
  // Read while the file is still open: nothing waits in a buffer.
  const std::string whileOpen = fileBytes(file_);
  const auto closed = out.close();
  // Closed means closed: the stream's descriptor holds nothing now.
  const bool descriptorFree = isFree(1);
  restore();
  EXPECT_FALSE(opened);
  EXPECT_TRUE(wrote);
  EXPECT_EQ(whileOpen, std::string("1") + kLineEnd + "10" + kLineEnd);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(descriptorFree);
}

TEST_F(CaseFileTest, ReadsTheWholeFileInBlocks) {
  std::string text(100000, 'R');
  { std::ofstream(file_, std::ios::binary) << text; }
  FileLedger files;
  CaseFile in;
  const auto opened = in.open(file_.string(), Mode::kRead, files);
  std::string got(70000, '\0');
  const std::size_t first = in.read(got.data(), got.size());
  const std::size_t second = in.read(got.data(), got.size());
  const bool failed = in.failed();
  const auto closed = in.close();
  const bool descriptorFree = isFree(0);
  restore();
  EXPECT_FALSE(opened);
  EXPECT_EQ(first, 70000u);
  EXPECT_EQ(second, 30000u);
  EXPECT_FALSE(failed);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(descriptorFree);
}

#ifdef __linux__  // /dev/full, a disk that is always full
// A full disk is told by the close, as the first failure of the file's
// life, in the system's words.
TEST_F(CaseFileTest, AFailedWriteIsWhatTheCloseTells) {
  FileLedger files;
  CaseFile out;
  const auto opened = out.open("/dev/full", Mode::kWrite, files);
  const bool wrote = out.write("1\n");
  const bool failed = out.failed();
  const auto error = out.close();
  restore();
  EXPECT_FALSE(opened);
  EXPECT_FALSE(wrote);
  EXPECT_TRUE(failed);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message(), std::string("cannot write: ") + std::strerror(ENOSPC));
}
#endif

// A file of the run under another name (a hard link) is refused by the name
// the run knows it by, and left as it was, wherever writing is involved:
// written and then read or written again, read and then written, or to be
// read later in the run and written now. A file read twice is read twice.
TEST_F(CaseFileTest, AFileOfTheRunIsRefusedUnderAnyOtherName) {
  std::filesystem::create_hard_link(file_, link_);
  const std::string same = "it is the same file as " + file_.string();
  const struct {
    const char* name;
    Mode first;  // as the run opened it under its own name
    Mode then;   // as it is opened through the link
    std::string message;
  } rows[] = {
      {"written, then written", Mode::kWrite, Mode::kWrite, "cannot open for writing: " + same},
      {"written, then read", Mode::kWrite, Mode::kRead, "cannot open for reading: " + same},
      {"read, then written", Mode::kRead, Mode::kWrite, "cannot open for writing: " + same},
      {"read, then read", Mode::kRead, Mode::kRead, ""},
  };
  std::string told[std::size(rows)];
  std::string left[std::size(rows)];
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    FileLedger files;
    CaseFile first;
    if (!first.open(file_.string(), rows[k].first, files)) (void)first.close();
    { std::ofstream(file_, std::ios::binary) << "2\nR0G0B0\nR1\n"; }
    CaseFile then;
    if (const auto error = then.open(link_.string(), rows[k].then, files)) {
      told[k] = error->message();
    } else {
      (void)then.close();
    }
    left[k] = fileBytes(file_);
  }
  // Read later in the run: its name is all the ledger has yet.
  FileLedger reader({file_.string()});
  CaseFile later;
  const auto toBeRead = later.open(link_.string(), Mode::kWrite, reader);
  restore();
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    EXPECT_EQ(told[k], rows[k].message) << rows[k].name;
    EXPECT_EQ(left[k], "2\nR0G0B0\nR1\n") << rows[k].name;
  }
  ASSERT_TRUE(toBeRead);
  EXPECT_EQ(toBeRead->message(), "cannot open for writing: " + same);
  EXPECT_EQ(fileBytes(file_), "2\nR0G0B0\nR1\n");
}

// The file standard error goes to is no case file, read or written, and is
// left as it was; opened only for reading, it takes no reports, and is read.
TEST_F(CaseFileTest, TheReportsFileIsNoCaseFile) {
  const int savedErr = dupOf(2);
  const int reports = openForWriting(file_);
  putOn(reports, 2);
  closeFd(reports);
  FileLedger files;
  CaseFile out;
  const auto written = out.open(file_.string(), Mode::kWrite, files);
  CaseFile in;
  const auto read = in.open(file_.string(), Mode::kRead, files);
#ifndef _WIN32
  // `2< file`: standard error open only for reading.
  const int readOnly = ::open(file_.c_str(), O_RDONLY);
  ::dup2(readOnly, 2);
  ::close(readOnly);
  CaseFile readable;
  const auto readAsACase = readable.open(file_.string(), Mode::kRead, files);
  if (!readAsACase) (void)readable.close();
#endif
  putOn(savedErr, 2);
  closeFd(savedErr);
  restore();
  const std::string words = "it is the file the reports go to (standard error), not a case file";
  ASSERT_TRUE(written);
  EXPECT_EQ(written->message(), "cannot open for writing: " + words);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->message(), "cannot open for reading: " + words);
  EXPECT_EQ(fileBytes(file_), "2\nR0G0B0\nR1\n");
#ifndef _WIN32
  EXPECT_FALSE(readAsACase);
#endif
}

// Another run that holds the file is waited for, and the file is not
// touched meanwhile; one that still holds it when the wait is up is told.
// (The other run is played by a second open of this process's, under a
// ledger of its own: a lock is the file's, not the process's.)
TEST_F(CaseFileTest, AFileAnotherRunHoldsIsWaitedForThenTold) {
  using namespace std::chrono_literals;
  FileLedger otherRun;
  CaseFile reading;
  ASSERT_FALSE(reading.open(file_.string(), Mode::kRead, otherRun));
  FileLedger impatient({}, {}, 50ms);
  CaseFile first;
  const auto refused = first.open(file_.string(), Mode::kWrite, impatient);
  const std::string whileHeld = fileBytes(file_);
  // The other run ends a moment later; this one waits for it, then writes.
  std::thread ending([&reading] {
    std::this_thread::sleep_for(200ms);
    (void)reading.close();
  });
  FileLedger patient({}, {}, 30s);
  CaseFile second;
  const auto waited = second.open(file_.string(), Mode::kWrite, patient);
  ending.join();
  const bool wrote = !waited && second.write("1\n");
  if (!waited) (void)second.close();
  restore();
  ASSERT_TRUE(refused);
  keepReportLines({formatProblem("casegen", {"inputs/input01.txt", 0, refused->message()})});
  EXPECT_EQ(refused->message(),
            "cannot open for writing: another run is using the file; let it end and run again");
  EXPECT_EQ(whileHeld, "2\nR0G0B0\nR1\n");
  EXPECT_FALSE(waited);
  EXPECT_TRUE(wrote);
  EXPECT_EQ(fileBytes(file_), std::string("1") + kLineEnd);
}

// A file another run is writing is not read half written: past the wait,
// it is told, as the report gives it.
TEST_F(CaseFileTest, AFileAnotherRunWritesIsToldWhenRead) {
  using namespace std::chrono_literals;
  FileLedger otherRun;
  CaseFile writing;
  ASSERT_FALSE(writing.open(file_.string(), Mode::kWrite, otherRun));
  FileLedger impatient({}, {}, 50ms);
  CaseFile reading;
  const auto refused = reading.open(file_.string(), Mode::kRead, impatient);
  (void)writing.close();
  restore();
  ASSERT_TRUE(refused);
  const std::string line =
      formatProblem("ringscore", {"inputs/input01.txt", 0, refused->message()});
  keepReportLines({line});
  EXPECT_EQ(line,
            "ringscore: inputs/input01.txt: cannot open for reading: another run is using the "
            "file; let it end and run again");
}

// The identity of a file a share cannot tell (an index of 0) is the same as
// no other, however the ledger came by it.
TEST(FileLedgerTest, AnUnknownIdentityMatchesNothing) {
  const FileId unknown{7, 0};
  const FileId known{7, 42};
  EXPECT_FALSE(unknown == unknown);
  EXPECT_TRUE(known == known);
  EXPECT_FALSE(known == FileId({8, 42}));
  FileLedger files;
  files.add(unknown, "outputs/output01.txt", Mode::kWrite);
  files.add(known, "outputs/output02.txt", Mode::kWrite);
  EXPECT_EQ(files.refusal(unknown, Mode::kWrite), std::nullopt);
  EXPECT_EQ(files.refusal(unknown, Mode::kRead), std::nullopt);
  const auto same = files.refusal(known, Mode::kRead);
  ASSERT_TRUE(same);
  EXPECT_EQ(CaseFileError(CaseFileError::Step::kOpenForReading, *same).message(),
            "cannot open for reading: it is the same file as outputs/output02.txt");
}
#ifndef _WIN32
// A file that is not there, or is not a file, is refused in the words of
// the step, and the stream's descriptor is left free.
TEST_F(CaseFileTest, AFileThatCannotBeOpenedLeavesNothingOnTheStream) {
  FileLedger files;
  CaseFile in;
  const auto missing = in.open(file_.string() + ".none", Mode::kRead, files);
  CaseFile out;
  const auto folder =
      out.open(std::filesystem::temp_directory_path().string(), Mode::kWrite, files);
  const bool inFree = ::fcntl(STDIN_FILENO, F_GETFD) < 0;
  const bool outFree = ::fcntl(STDOUT_FILENO, F_GETFD) < 0;
  restore();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->message(), std::string("cannot open for reading: ") + std::strerror(ENOENT));
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->message(), "cannot open for writing: it is a folder, not a file");
  EXPECT_TRUE(inFree);
  EXPECT_TRUE(outFree);
}

#endif

#ifdef _WIN32
// A range that another program has locked, met reading or writing: the
// author is told what to do, as for a held file.
TEST(CaseFileErrorTest, ALockedRangeIsAHeldFileReadingOrWriting) {
  const std::error_code locked(ERROR_LOCK_VIOLATION, std::system_category());
  const std::string held = "the file is open in another program; close it there and run again";
  const std::string read = case_io::errorOf(CaseFileError::Step::kRead, locked).message();
  const std::string written = case_io::errorOf(CaseFileError::Step::kWrite, locked).message();
  const std::string failed =
      case_io::errorOf(CaseFileError::Step::kRead, std::make_error_code(std::errc::io_error))
          .message();
  keepReportLines({formatProblem("ringscore", {"inputs\\input02.txt", 0, read}),
                   formatProblem("casegen", {"inputs\\input03.txt", 0, written}),
                   formatProblem("ringscore", {"inputs\\input02.txt", 0, failed})});
  EXPECT_EQ(read, "cannot read: " + held);
  EXPECT_EQ(written, "cannot write: " + held);
  EXPECT_EQ(failed, std::string("cannot read: ") + std::strerror(EIO));
}
#endif

}  // namespace
}  // namespace common
