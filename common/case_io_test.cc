#include "common/case_io.h"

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
#endif

namespace common {
namespace {

// Where a case path is too long for Windows, the words say so and what to
// do; up to 259 characters a path is fine.
TEST(LongPathAdviceTest, FromMaxPathOn) {
  EXPECT_FALSE(longPathAdvice(259).has_value());
  ASSERT_TRUE(longPathAdvice(260).has_value());
  EXPECT_EQ(*longPathAdvice(300),
            "the path is 300 characters long, longer than Windows allows (259); move the exercise "
            "folder to a shorter path, or turn on long paths in Windows");
}

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WriteNowTest, LinesReachTheFileAtOnceAsTextModeWritesThem) {
  const auto file = std::filesystem::temp_directory_path() / "casekit-write-now-test.txt";
  std::FILE* stream = std::fopen(file.string().c_str(), "w");
  ASSERT_NE(stream, nullptr);
  std::error_code error;
  EXPECT_TRUE(writeNow(stream, "1\n", error));
  EXPECT_TRUE(writeNow(stream, "10\n", error));
  EXPECT_FALSE(error);
  // Read while the stream is still open: nothing waits in a buffer.
#ifdef _WIN32
  EXPECT_EQ(fileBytes(file), "1\r\n10\r\n");
#else
  EXPECT_EQ(fileBytes(file), "1\n10\n");
#endif
  std::fclose(stream);
  std::filesystem::remove(file);
}

#ifndef _WIN32
TEST(WriteNowTest, AFailedWriteSaysWhy) {
  std::FILE* stream = std::fopen("/dev/full", "w");
  ASSERT_NE(stream, nullptr);
  std::error_code error;
  EXPECT_FALSE(writeNow(stream, "1\n", error));
  EXPECT_EQ(error, std::errc::no_space_on_device);
  std::fclose(stream);
}
#endif

#ifdef _WIN32
// A read of bytes another program has locked fails with EACCES, after the
// open succeeded: the author is told what to do, as for a held file.
TEST(ReadFailureTextTest, ALockedRangeReadsAsAHeldFile) {
  const char held[] = "the file is open in another program; close it there and run again";
  EXPECT_EQ(readFailureText(std::error_code(ERROR_LOCK_VIOLATION, std::system_category())), held);
  EXPECT_EQ(readFailureText(std::error_code(EACCES, std::generic_category())), held);
  EXPECT_EQ(readFailureText(std::make_error_code(std::errc::io_error)), std::strerror(EIO));
}

// What Windows says for an error the C runtime has no words for: the
// system's own, as one line of a report.
TEST(ErrorTextTest, GivesTheSystemsWordsOnOneLine) {
  // A full disk, a virus found by antivirus (225), OneDrive not running
  // (362), a network share gone.
  for (const DWORD code :
       {DWORD{ERROR_DISK_FULL}, DWORD{225}, DWORD{362}, DWORD{ERROR_NETNAME_DELETED}}) {
    const std::string words =
        errorText(std::error_code(static_cast<int>(code), std::system_category()));
    SCOPED_TRACE(code);
    EXPECT_FALSE(words.empty());
    EXPECT_NE(words, std::strerror(EINVAL));
    EXPECT_EQ(words.find_first_of("\r\n"), std::string::npos) << words;
    EXPECT_NE(words.back(), '.') << words;
  }
}
#endif

}  // namespace
}  // namespace common
