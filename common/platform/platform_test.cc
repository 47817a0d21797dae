#include "common/platform/platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/messages/problem.h"
#include "common/messages/report_log.h"
#include "common/platform/case_io.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace common {
namespace {

#ifdef _WIN32
// Names reach messages in UTF-8, and no name stops one: NTFS allows an
// unpaired surrogate, which shows as a replacement character.
TEST(PathTextTest, SpellsNamesInUtf8) {
  EXPECT_EQ(pathText(std::filesystem::path(L"C:\\Users\\Jos\u00E9\\\u0418\u0432\u0430\u043D")),
            "C:\\Users\\Jos\xC3\xA9\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
  EXPECT_EQ(pathText(std::filesystem::path(std::wstring(L"odd\xD800name"))), "odd\xEF\xBF\xBDname");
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

// A code Windows has no words for (one of an application's own, with the
// customer bit set) is told by its number.
TEST(ErrorTextTest, ACodeWithoutWordsIsToldByItsNumber) {
  const std::string words = errorText(std::error_code(0x2000FFFF, std::system_category()));
  EXPECT_EQ(words, "Windows error 536936447");
  const CaseFileError failed(CaseFileError::Step::kRead, {CaseFileError::Reason::kSystem, words});
  keepReportLines({formatProblem("ringscore", {"inputs\\input02.txt", 0, failed.message()})});
}
#endif

// The system's words end a report's line: one line, no final full stop in
// any script, and nothing else cut.
TEST(AsOneLineTest, EndsWithoutAFullStop) {
  const struct {
    std::string words;
    std::string line;
  } rows[] = {
      {"Access is denied.\r\n", "Access is denied"},
      {"The network name\r\nis gone. \r\n", "The network name  is gone"},
      {"\xE6\x89\xBE\xE4\xB8\x8D\xE5\x88\xB0\xE6\x96\x87\xE4\xBB\xB6\xE3\x80\x82\r\n",
       "\xE6\x89\xBE\xE4\xB8\x8D\xE5\x88\xB0\xE6\x96\x87\xE4\xBB\xB6"},  // 找不到文件。
      {"No such file or directory", "No such file or directory"},
      {"\xE3\x80\x82", ""},
      {"ends in U+3001\xE3\x80\x81", "ends in U+3001\xE3\x80\x81"},
  };
  for (const auto& row : rows) EXPECT_EQ(asOneLine(row.words), row.line) << row.words;
}

// Where a case path is too long for Windows, the words say so and what to
// do; up to 259 characters a path is fine.
TEST(LongPathAdviceTest, FromMaxPathOn) {
  EXPECT_FALSE(tooLongForWindows(259));
  EXPECT_TRUE(tooLongForWindows(260));
  using Error = CaseFileError;
  const std::string writing =
      Error(Error::Step::kOpenForWriting, {Error::Reason::kPathTooLong, "300"}).message();
  const std::string reading =
      Error(Error::Step::kOpenForReading, {Error::Reason::kPathTooLong, "260"}).message();
  EXPECT_EQ(writing,
            "cannot open for writing: the path is 300 characters long, longer than Windows allows "
            "(259); move the exercise folder to a shorter path, or turn on long paths in Windows");
  EXPECT_EQ(reading,
            "cannot open for reading: the path is 260 characters long, longer than Windows allows "
            "(259); move the exercise folder to a shorter path, or turn on long paths in Windows");
#ifdef _WIN32  // only the Windows programs print them
  keepReportLines({formatProblem("casegen", {"inputs\\input03.txt", 0, writing}),
                   formatProblem("ringscore", {"inputs\\input02.txt", 0, reading})});
#endif
}

}  // namespace
}  // namespace common
