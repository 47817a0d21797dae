// casegen, run as an exercise author runs it: in a working folder with
// `inputs`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/casegen_fixture.h"
#include "e2e/work_folder.h"

#ifdef _WIN32
#include "e2e/held_file.h"
#endif

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace e2e {
namespace {

TEST_F(CasegenTest, WritesFiveRecordFilesSilently) {
  const RunResult result = run("--help and other arguments are ignored");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stderrText, "");
  expectCaseFiles(casesBut());
  // Nothing else, and in particular no file named with a backslash.
  std::vector<std::string> caseFiles;
  for (int i : casesBut()) caseFiles.push_back(inputFile(i));
  EXPECT_EQ(folder_.files(), caseFiles);
#ifndef _WIN32
  // Made as any program makes a file: readable and writable as the umask
  // lets them be, and executable by no one.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  for (const std::string& file : caseFiles) {
    struct stat info {};
    ASSERT_EQ(::stat((folder_.path() / file).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << file;
  }
#endif
}

// An input file that is another name of one written before in the run (a
// hard link, a symbolic link) is refused by name, not written twice.
TEST_F(CasegenTest, AnInputFileThatIsAnEarlierOneIsRefused) {
  folder_.write(inputFile(1), "old\n");
  folder_.write(inputFile(3), "old\n");
  const auto inputs = folder_.path() / "inputs";
  std::filesystem::create_hard_link(inputs / "input01.txt", inputs / "input02.txt");
  if (kSymbolicLinksHere) {
    std::filesystem::create_symlink("input03.txt", inputs / "input05.txt");
  } else {
    std::filesystem::create_hard_link(inputs / "input03.txt", inputs / "input05.txt");
  }
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  const std::string same = ": cannot open for writing: it is the same file as ";
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{
                "casegen: " + shownPath(inputFile(2)) + same + shownPath(inputFile(1)),
                "casegen: " + shownPath(inputFile(5)) + same + shownPath(inputFile(3))}));
  expectCaseFiles(casesBut({2, 5}));
}

TEST_F(CasegenTest, EachRunOverwritesWithNewFilesAndLeavesOthersAlone) {
  // Longer than any case file, so an append or a partial overwrite shows.
  folder_.write(inputFile(1), std::string(40, '9') + "\n" + std::string(500, '7') + "\n");
  const std::string notACase = inputFile(common::kCaseCount + 1);
  folder_.write(notACase, "keep\n");
  folder_.write("inputs/notes.txt", "keep\n");

  ASSERT_EQ(run().exitStatus, 0);
  expectCaseFiles(casesBut());
  const std::string first = caseSet();
  ASSERT_EQ(run().exitStatus, 0);
  expectCaseFiles(casesBut());
  EXPECT_NE(caseSet(), first) << "two runs wrote the same case set";
  EXPECT_EQ(folder_.read(notACase), "keep\n");
  EXPECT_EQ(folder_.read("inputs/notes.txt"), "keep\n");
}

class CasegenWithoutFoldersTest : public CasegenTest {
 protected:
  CasegenWithoutFoldersTest() : CasegenTest({}) {}
};

TEST_F(CasegenWithoutFoldersTest, MissingInputsFolderIsReportedForEveryCase) {
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  std::vector<std::string> expected =
      missingFolderReports("casegen", inputFile, "cannot open for writing");
  expected.push_back("casegen: " + folder_.absolute() +
                     ": no folder inputs here; make it here if this is the exercise folder, or run "
                     "casegen in the exercise folder that holds it" +
                     copyAdvice("casegen"));
  EXPECT_EQ(result.stderrLines(), expected);
  EXPECT_TRUE(folder_.files().empty());
  EXPECT_FALSE(folder_.exists("inputs"));
}

TEST_F(CasegenTest, CaseFileThatCannotBeOpenedSpoilsNoOther) {
  std::filesystem::create_directory(folder_.path() / "inputs" / "input03.txt");
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  const auto lines = result.stderrLines();
  ASSERT_EQ(lines.size(), 1u) << result.stderrText;
  EXPECT_EQ(
      lines[0].rfind("casegen: " + shownPath(inputFile(3)) + ": cannot open for writing: ", 0), 0u)
      << lines[0];
  expectCaseFiles(casesBut({3}));
}

#ifdef _WIN32
// A case file that another program holds, or that is read-only: the report
// says so and what to do, and the other cases are written.
struct Blocked {
  std::optional<HeldFile::Sharing> held;  // none: read-only
  std::string report;
  std::string name;
};

void PrintTo(const Blocked& row, std::ostream* os) { *os << row.name; }

class CasegenBlockedFileTest : public CasegenTest, public testing::WithParamInterface<Blocked> {};

TEST_P(CasegenBlockedFileTest, IsReportedAndTheOthersAreWritten) {
  const Blocked& row = GetParam();
  folder_.write(inputFile(2), "old\n");
  const auto file = folder_.path() / "inputs" / "input02.txt";
  std::optional<HeldFile> holder;
  if (row.held) {
    holder.emplace(file, *row.held);
    ASSERT_TRUE(holder->held());
  } else if (!setReadOnly(file, true)) {
    setReadOnly(file, false);
    GTEST_SKIP() << "a read-only file can still be written here";
  }
  const RunResult result = run();
  holder.reset();
  if (!row.held) setReadOnly(file, false);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"casegen: " + shownPath(inputFile(2)) +
                                     ": cannot open for writing: " + row.report});
  EXPECT_EQ(folder_.read(inputFile(2)), "old\n");
  expectCaseFiles(casesBut({2}));
}

const char kHeldReport[] = "the file is open in another program; close it there and run again";

INSTANTIATE_TEST_SUITE_P(
    Windows, CasegenBlockedFileTest,
    testing::Values(Blocked{HeldFile::Sharing::kNone, kHeldReport, "Held"},
                    Blocked{HeldFile::Sharing::kRead, kHeldReport, "OpenInExcel"},
                    Blocked{std::nullopt,
                            "the file is read-only; clear Read-only in its Properties and run "
                            "again",
                            "ReadOnly"}),
    [](const testing::TestParamInfo<Blocked>& row) { return row.param.name; });
#endif

}  // namespace
}  // namespace e2e
