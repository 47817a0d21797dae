#include "common/platform/case_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace common {
namespace {

#ifndef _WIN32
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
    savedIn_ = ::dup(STDIN_FILENO);
    savedOut_ = ::dup(STDOUT_FILENO);
    ::close(STDIN_FILENO);
    ::close(STDOUT_FILENO);
  }
  void TearDown() override { restore(); }
  void restore() {
    if (savedIn_ < 0) return;
    ::dup2(savedIn_, STDIN_FILENO);
    ::dup2(savedOut_, STDOUT_FILENO);
    ::close(savedIn_);
    ::close(savedOut_);
    savedIn_ = savedOut_ = -1;
  }

  // One file a test and a process: the tests run side by side.
  const std::filesystem::path file_ =
      std::filesystem::temp_directory_path() /
      ("casekit-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
       "-" + std::to_string(::getpid()) + ".txt");

 private:
  int savedIn_ = -1;
  int savedOut_ = -1;
};

TEST_F(CaseFileTest, LinesReachTheFileAtOnceAndTheCloseIsChecked) {
  {
    std::ofstream old(file_);
    old << "an older and longer file\n";
  }
  CaseFile out;
  const auto opened = out.open(file_.string(), CaseFile::Mode::kWrite);
  const bool wrote = out.write("1\n") && out.write("10\n");
  // Read while the file is still open: nothing waits in a buffer.
  const std::string whileOpen = fileBytes(file_);
  const auto closed = out.close();
  // Closed means closed: the stream's descriptor holds nothing now.
  const bool descriptorFree = ::fcntl(STDOUT_FILENO, F_GETFD) < 0;
  restore();
  EXPECT_FALSE(opened);
  EXPECT_TRUE(wrote);
  EXPECT_EQ(whileOpen, "1\n10\n");
  EXPECT_FALSE(closed);
  EXPECT_TRUE(descriptorFree);
  std::filesystem::remove(file_);
}

TEST_F(CaseFileTest, ReadsTheWholeFileInBlocks) {
  std::string text(100000, 'R');
  { std::ofstream(file_) << text; }
  CaseFile in;
  const auto opened = in.open(file_.string(), CaseFile::Mode::kRead);
  std::string got(70000, '\0');
  const std::size_t first = in.read(got.data(), got.size());
  const std::size_t second = in.read(got.data(), got.size());
  const bool failed = in.failed();
  const auto closed = in.close();
  restore();
  EXPECT_FALSE(opened);
  EXPECT_EQ(first, 70000u);
  EXPECT_EQ(second, 30000u);
  EXPECT_FALSE(failed);
  EXPECT_FALSE(closed);
  std::filesystem::remove(file_);
}

#ifdef __linux__  // /dev/full, a disk that is always full
// A full disk is told by the close, as the first failure of the file's
// life, in the system's words.
TEST_F(CaseFileTest, AFailedWriteIsWhatTheCloseTells) {
  CaseFile out;
  const auto opened = out.open("/dev/full", CaseFile::Mode::kWrite);
  const bool wrote = out.write("1\n");
  const bool failed = out.failed();
  const auto error = out.close();
  restore();
  EXPECT_FALSE(opened);
  EXPECT_FALSE(wrote);
  EXPECT_TRUE(failed);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->step, CaseFileError::Step::kWrite);
  EXPECT_EQ(error->code, std::errc::no_space_on_device);
  EXPECT_EQ(error->words, std::strerror(ENOSPC));
}
#endif

// Another file of the run, under another name (a hard link), is refused by
// name and left as it was; so is the file the reports go to.
TEST_F(CaseFileTest, AFileOfTheRunIsRefusedAndLeftAsItIs) {
  { std::ofstream(file_) << "2\nR0G0B0\nR1\n"; }
  const std::filesystem::path link = file_.string() + ".link";
  std::filesystem::create_hard_link(file_, link);
  const auto id = fileIdOf(file_.string());
  ASSERT_TRUE(id);
  EXPECT_EQ(fileIdOf(link.string()), id);
  EXPECT_FALSE(fileIdOf(std::filesystem::temp_directory_path().string()));
  CaseFile out;
  const auto written =
      out.open(link.string(), CaseFile::Mode::kWrite, {{*id, "inputs/input02.txt"}});
  CaseFile in;
  const auto read = in.open(link.string(), CaseFile::Mode::kRead, {{*id, "outputs/output02.txt"}});
  const int savedErr = ::dup(STDERR_FILENO);
  ::dup2(::open(file_.c_str(), O_WRONLY), STDERR_FILENO);
  CaseFile reports;
  const auto asReports = reports.open(link.string(), CaseFile::Mode::kWrite);
  ::dup2(savedErr, STDERR_FILENO);
  ::close(savedErr);
  restore();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->message(),
            "cannot open for writing: it is the same file as inputs/input02.txt");
  EXPECT_EQ(written->code, refusedCode());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->message(),
            "cannot open for reading: it is the same file as outputs/output02.txt");
  ASSERT_TRUE(asReports);
  EXPECT_EQ(asReports->words, "it is the file the reports go to (standard error), not a case file");
  EXPECT_EQ(fileBytes(file_), "2\nR0G0B0\nR1\n");
  std::filesystem::remove(link);
  std::filesystem::remove(file_);
}

// A file that is not there, or is not a file, is refused in the words of
// the step, and the stream's descriptor is left free.
TEST_F(CaseFileTest, AFileThatCannotBeOpenedLeavesNothingOnTheStream) {
  CaseFile in;
  const auto missing = in.open((file_ / "none").string(), CaseFile::Mode::kRead);
  CaseFile out;
  const auto folder =
      out.open(std::filesystem::temp_directory_path().string(), CaseFile::Mode::kWrite);
  const bool inFree = ::fcntl(STDIN_FILENO, F_GETFD) < 0;
  const bool outFree = ::fcntl(STDOUT_FILENO, F_GETFD) < 0;
  restore();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->step, CaseFileError::Step::kOpenForReading);
  EXPECT_EQ(missing->words, std::strerror(ENOENT));
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->step, CaseFileError::Step::kOpenForWriting);
  EXPECT_EQ(folder->words, "it is a folder, not a file");
  EXPECT_TRUE(inFree);
  EXPECT_TRUE(outFree);
}
#endif

#ifdef _WIN32
// A read of bytes another program has locked: the author is told what to
// do, as for a held file.
TEST(ReadFailureTextTest, ALockedRangeReadsAsAHeldFile) {
  const auto readWords = [](std::error_code code) {
    return CaseFileError::of(CaseFileError::Step::kRead, code).words;
  };
  EXPECT_EQ(readWords(std::error_code(ERROR_LOCK_VIOLATION, std::system_category())),
            kHeldFileWords);
  EXPECT_EQ(readWords(std::make_error_code(std::errc::io_error)), std::strerror(EIO));
}
#endif

}  // namespace
}  // namespace common
