// ringscore, run as an exercise author runs it: in a working folder with
// `inputs` and `outputs`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/cases/case_path.h"
#include "e2e/ringscore_fixture.h"
#include "e2e/work_folder.h"

#ifdef _WIN32
#include "e2e/held_file.h"
#endif

namespace e2e {
namespace {

TEST_F(RingscoreTest, ScoresACleanSetSilently) {
  std::string allRods = "1\n";
  for (char rod = '0'; rod <= '9'; ++rod) allRods += std::string("B") + rod + "G" + rod + "R" + rod;
  writeCases({{1, "3\nB0R0G0\nR5\nG9B9R9\n"},
              {2, "0\r\n\x1A"},  // old editors end a file with Ctrl-Z
              {3, "+4\nR1G1B1 R2G2B2\tR3\nR0G0B0R9G9B9\n"},
              {4, "2\nR5G5Y5\nr5G5B5\nR1G1B1 tokens after the last are never read\n"},
              {5, allRods + "\n"}});
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stderrText, "");
  EXPECT_EQ(scores(1), textLines({"1", "0", "1"}));
  EXPECT_EQ(scores(2), "");
  EXPECT_EQ(scores(3), textLines({"1", "1", "0", "2"}));
  EXPECT_EQ(scores(4), textLines({"1", "0"}));
  EXPECT_EQ(scores(5), textLines({"10"}));
}

// The sample exercise that the releases carry scores as its expected
// scores (e2e/sample-scores, which README.md spells out) say.
TEST_F(RingscoreTest, ScoresTheSampleAsExpected) {
  const std::filesystem::path source(KIT_SOURCE_DIR);
  for (int i = 1; i <= common::kCaseCount; ++i) {
    std::ifstream in(source / "sample" / "ring" / inputFile(i), std::ios::binary);
    folder_.write(inputFile(i), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stderrText, "");
  for (int i = 1; i <= common::kCaseCount; ++i) {
    std::ifstream expected(source / "e2e" / "sample-scores" / outputFile(i).substr(8));
    std::vector<std::string> lines;
    for (std::string line; std::getline(expected, line);) lines.push_back(line);
    EXPECT_EQ(scores(i), textLines(lines)) << outputFile(i);
  }
}

TEST_F(RingscoreTest, LayoutAndLineEndingsDoNotChangeScores) {
  const std::map<int, std::string> layouts = {{1, "3 R1G1B1 R2 G3B3R3\n"},
                                              {2, "3\nR1G1B1\nR2\nG3B3R3\n"},
                                              {3, "3\r\nR1G1B1\r\nR2\r\nG3B3R3\r\n"},
                                              {4, "3\nR1G1B1\nR2\nG3B3R3"},  // no final newline
                                              {5, "\r\n3\r\n\r\nR1G1B1 R2\r\nG3B3R3"}};
  writeCases(layouts);
  const RunResult result = run("--help and other arguments are ignored");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.stderrText, "");
  for (const auto& [i, layout] : layouts) {
    EXPECT_EQ(scores(i), textLines({"1", "0", "1"})) << "case " << i;
  }
}

TEST_F(RingscoreTest, TruncatesOldScoresAndLeavesOtherFilesAlone) {
  writeCases();
  folder_.write(outputFile(1), textLines(std::vector<std::string>(50, "7")));
  const std::string notACase = outputFile(common::kCaseCount + 1);
  folder_.write(notACase, "not a case\n");
  folder_.write("inputs/notes.txt", "notes\n");
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 0);
  expectGoodScores(casesBut());
  EXPECT_EQ(folder_.read(notACase), "not a case\n");
  EXPECT_EQ(folder_.read("inputs/notes.txt"), "notes\n");
  EXPECT_EQ(folder_.files().size(), 2 * common::kCaseCount + 2u);
}

TEST_F(RingscoreTest, MissingCaseFileIsReportedAndTheOthersAreScored) {
  writeCases();
  std::filesystem::remove(folder_.path() / "inputs" / "input03.txt");
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: " + shownPath(inputFile(3)) +
                                     ": cannot open for reading: " + notFoundWords(false)});
  expectGoodScores(casesBut({3}));
  EXPECT_EQ(scores(3), "");  // the score file is made before its case is read
}

// Started where a folder it needs is missing: every case says what failed,
// one more line names the working folder and every missing folder, and no
// folder is created.
struct Layout {
  std::vector<std::string> folders;  // those present
  std::string (*file)(int);          // the file each case fails on
  std::string what;
  std::string missing;  // how the line after "ringscore: WORKING_FOLDER: " starts
  std::string name;
};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

class RingscoreMissingFoldersTest : public testing::TestWithParam<Layout> {};

TEST_P(RingscoreMissingFoldersTest, ReportsEveryCaseAndWhereItLooked) {
  const Layout& layout = GetParam();
  WorkFolder folder(layout.folders);
  if (folder.exists("inputs")) {
    for (int i = 1; i <= common::kCaseCount; ++i) folder.write(inputFile(i), kGoodCase);
  }
  const RunResult result = folder.run(RINGSCORE_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  std::vector<std::string> lines = result.stderrLines();
  ASSERT_FALSE(lines.empty());
  const std::string last = lines.back();
  lines.pop_back();
  EXPECT_EQ(lines, missingFolderReports("ringscore", layout.file, layout.what));
  // The sentence's forms are the unit tests'; here, that it comes last.
  EXPECT_EQ(last.rfind("ringscore: " + folder.absolute() + ": " + layout.missing, 0), 0u) << last;
  // Only the case files, where their folders are: no folder is made, and no
  // file named with a separator in it.
  std::size_t files = 0;
  for (const char* name : {"inputs", "outputs"}) {
    const bool present =
        std::find(layout.folders.begin(), layout.folders.end(), name) != layout.folders.end();
    EXPECT_EQ(folder.exists(name), present) << name;
    files += present ? common::kCaseCount : 0;
  }
  EXPECT_EQ(folder.files().size(), files);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RingscoreMissingFoldersTest,
                         testing::Values(Layout{{"inputs"},
                                                outputFile,
                                                "cannot open for writing",
                                                "no folder outputs here; make it here",
                                                "NoOutputs"},
                                         Layout{{"outputs"},
                                                inputFile,
                                                "cannot open for reading",
                                                "no folder inputs here; make it here",
                                                "NoInputs"},
                                         // Both are named at once, not one a run.
                                         Layout{
                                             {},
                                             outputFile,
                                             "cannot open for writing",
                                             "no folders inputs and outputs here; make them here",
                                             "Neither"}),
                         [](const testing::TestParamInfo<Layout>& row) { return row.param.name; });

// One bad ring-case file: case 2. It is reported on one line, and case 3,
// after it, is read normally.
struct BadCase {
  std::string text;                      // the whole of case 2
  std::string problem;                   // what follows "ringscore: inputs/input02.txt"
  std::vector<std::string> scores = {};  // case 2's score lines
  std::string name = "";                 // the row's name, where it is no count
};

void PrintTo(const BadCase& bad, std::ostream* os) {
  *os << (bad.name.empty() ? testing::PrintToString(bad.text) : bad.name);
}

class RingscoreBadCaseTest : public RingscoreTest, public testing::WithParamInterface<BadCase> {};

TEST_P(RingscoreBadCaseTest, IsReportedAndTheNextCaseIsReadNormally) {
  writeCases({{2, GetParam().text}});
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: " + shownPath(inputFile(2)) + GetParam().problem});
  EXPECT_EQ(scores(2), textLines(GetParam().scores));
  expectGoodScores(casesBut({2}));
}

// The forms of a bad count are the solver's unit tests'; here, that a case
// that ends on one leaves the next case as it is.
INSTANTIATE_TEST_SUITE_P(Counts, RingscoreBadCaseTest,
                         testing::Values(BadCase{"", ": the count of ring strings is missing"},
                                         // Ends right after the bad count: no end-of-file state may
                                         // reach case 3.
                                         BadCase{"x", ":1: count \"x\" is not a decimal integer"}));

// `ascii` as UTF-16 with its byte-order mark, little- or big-endian.
std::string utf16(const std::string& ascii, bool littleEndian) {
  std::string text = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (char c : ascii) text += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  return text;
}

// `ascii` as UTF-32 with its byte-order mark (Windows PowerShell's -Encoding
// UTF32), little- or big-endian.
std::string utf32(const std::string& ascii, bool littleEndian) {
  std::string text = littleEndian ? std::string("\xFF\xFE\0\0", 4) : std::string("\0\0\xFE\xFF", 4);
  for (char c : ascii) {
    text += littleEndian ? std::string{c, '\0', '\0', '\0'} : std::string{'\0', '\0', '\0', c};
  }
  return text;
}

const std::string kUtf8Bom = "\xEF\xBB\xBF";
const char kUtf8BomProblem[] =
    ":1: starts with a UTF-8 byte-order mark; scored without it, but save the file as UTF-8 "
    "without a byte-order mark";
const char kUtf16Problem[] = ": is UTF-16 text; save it as ASCII or UTF-8";
const char kUtf32Problem[] = ": is UTF-32 text; save it as ASCII or UTF-8";

// What Windows editors and shells save: UTF-16, UTF-32, and UTF-8 with a
// byte-order mark.
INSTANTIATE_TEST_SUITE_P(
    WindowsSaved, RingscoreBadCaseTest,
    testing::Values(
        BadCase{utf16("2\r\nR0G0B0\r\nR1\r\n", true), kUtf16Problem, {}, "Utf16LittleEndian"},
        BadCase{utf16("2\r\nR0G0B0\r\nR1\r\n", false), kUtf16Problem, {}, "Utf16BigEndian"},
        BadCase{kUtf8Bom + "2\r\nR0G0B0\r\nR1\r\n", kUtf8BomProblem, {"1", "0"}, "Utf8BomCrLf"},
        BadCase{kUtf8Bom + "3\nR1G1B1\nR2\nG3B3R3",
                kUtf8BomProblem,
                {"1", "0", "1"},
                "Utf8BomNoFinalNewline"},
        // Anywhere but at the start the mark is ordinary stray bytes, which
        // here shift every pair of the string.
        BadCase{"2\n" + kUtf8Bom + "R0G0B0\nR1\n",
                ":2: ring string \"\\xEF\\xBB\\xBFR0G0B0\" holds a byte-order mark (U+FEFF) at "
                "column 1",
                {"0", "0"},
                "Utf8BomInside"},
        BadCase{utf32("2\r\nR0G0B0\r\nR1\r\n", true), kUtf32Problem, {}, "Utf32LittleEndian"},
        BadCase{utf32("2\r\nR0G0B0\r\nR1\r\n", false), kUtf32Problem, {}, "Utf32BigEndian"}),
    [](const testing::TestParamInfo<BadCase>& row) { return row.param.name; });

// Text pasted from a web page or a word processor, or typed in a file saved
// as ANSI: what looks like a space, a quote, a digit or a letter is named,
// at its column in characters as an editor shows it; so is a colour place
// that holds no letter. The ring strings are still scored, a colour place
// that is no R or G as blue.
INSTANTIATE_TEST_SUITE_P(
    Pasted, RingscoreBadCaseTest,
    testing::Values(
        BadCase{"1\nR3G3B3\xC2\xA0"
                "B3G3R3\n",
                ":2: ring string \"R3G3B3\xC2\xA0"
                "B3G3R3\" holds a no-break space (U+00A0) at column 7",
                {"1"},
                "NoBreakSpace"},
        // Invisible, so shown by its bytes.
        BadCase{"1\nR3G3\xE2\x80\x8B"
                "B3\n",
                ":2: ring string \"R3G3\\xE2\\x80\\x8BB3\" holds a zero-width space (U+200B) at "
                "column 5",
                {"0"},
                "ZeroWidthSpace"},
        BadCase{"\xE2\x80\x9C"
                "2\xE2\x80\x9D\nR0G0B0\nR1\n",
                ":1: count \"\xE2\x80\x9C"
                "2\xE2\x80\x9D\" holds a left double quotation mark (U+201C) at column 1",
                {},
                "CurlyQuotes"},
        BadCase{"\xEF\xBC\x92\nR0G0B0\nR1\n",
                ":1: count \"\xEF\xBC\x92\" holds a full-width digit 2 (U+FF12) at column 1",
                {},
                "FullWidthDigit"},
        // The column of the line, as Notepad's status bar shows it.
        BadCase{"2 R0G0B0 R3G3\xC2\xA0"
                "B3\n",
                ":1: ring string \"R3G3\xC2\xA0"
                "B3\" holds a no-break space (U+00A0) at column 14",
                {"1", "1"},
                "NoBreakSpaceOnTheCountsLine"},
        // Notepad's "ANSI": a Cyrillic R (cp1251), a no-break space and an
        // e with an acute accent (cp1252), each one byte that is no UTF-8.
        BadCase{"1\n\xD0"
                "0G0B0\n",
                ":2: ring string \"\\xD00G0B0\" holds a byte that is no UTF-8 (\\xD0) at column 1; "
                "the file may have been saved as ANSI: save it as UTF-8",
                {"0"},
                "AnsiCyrillicR"},
        BadCase{"1\nR0G0\xA0"
                "0\n",
                ":2: ring string \"R0G0\\xA00\" holds a byte that is no UTF-8 (\\xA0) at column 5; "
                "the file may have been saved as ANSI: save it as UTF-8",
                {"1"},
                "AnsiNoBreakSpace"},
        BadCase{"1\nR0G0\xE9"
                "0\n",
                ":2: ring string \"R0G0\\xE90\" holds a byte that is no UTF-8 (\\xE9) at column 5; "
                "the file may have been saved as ANSI: save it as UTF-8",
                {"1"},
                "AnsiEAcute"},
        BadCase{"1\nR0G000\n",
                ":2: ring string \"R0G000\" has a digit \"0\" at column 5, where a colour letter "
                "belongs",
                {"1"},
                "DigitForAColour"},
        BadCase{"1\nR0G0#0\n",
                ":2: ring string \"R0G0#0\" has a punctuation mark \"#\" at column 5, where a "
                "colour letter belongs",
                {"1"},
                "PunctuationForAColour"}),
    [](const testing::TestParamInfo<BadCase>& row) { return row.param.name; });

// Files cut short by what they hold: what comes before the cut is scored.
// Where Ctrl-Z ends text it ends the file, and the report says so; elsewhere
// it is a stray byte.
#ifdef _WIN32
const BadCase kCtrlZCase{
    "1\nR1G1\x1A"
    "B1\n",
    ":2: a Ctrl-Z byte (0x1A) ends the file here on Windows; the rest of "
    "the file is not read",
    {"0"},
    "CtrlZ"};
#else
const BadCase kCtrlZCase{
    "1\nR1G1\x1A"
    "B1\n",
    ":2: ring string \"R1G1\\x1AB1\" has an odd length",
    {"0"},
    "CtrlZ"};
#endif

INSTANTIATE_TEST_SUITE_P(
    CutShort, RingscoreBadCaseTest,
    testing::Values(
        // A disk image or a file of NULs in the wrong folder must not take
        // the memory of the run, nor end it.
        BadCase{"2\nR1G1B1\n" + std::string(17 << 20, 'R') + "\n",
                ":3: ring string \"" + std::string(40, 'R') +
                    "...\" is longer than 16777216 bytes, too long to hold; the rest of the file "
                    "is skipped",
                {"1"},
                "HugeRingString"},
        kCtrlZCase),
    [](const testing::TestParamInfo<BadCase>& row) { return row.param.name; });

TEST_F(RingscoreTest, TooFewRingStringsKeepsTheScoresPresent) {
  writeCases({{2, "5\nR0G0B0\nR1\n"}, {4, "2000000000\nR0G0B0"}});
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{
                "ringscore: " + shownPath(inputFile(2)) + ": expected 5 ring strings, found 2",
                "ringscore: " + shownPath(inputFile(4)) +
                    ": expected 2000000000 ring strings, found 1"}));
  EXPECT_EQ(scores(2), textLines({"1", "0"}));
  EXPECT_EQ(scores(4), textLines({"1"}));
  expectGoodScores(casesBut({2, 4}));
}

TEST_F(RingscoreTest, StrayPairsAreReportedAndStillScored) {
  writeCases({{2, "4\nR1G1B1R\nR0G0B0 G1B1RxR1\nR2G2B2\n"}});
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  const std::string where = "ringscore: " + shownPath(inputFile(2));
  EXPECT_EQ(result.stderrLines(),
            (std::vector<std::string>{
                where + ":2: ring string \"R1G1B1R\" has an odd length",
                where + ":3: ring string \"G1B1RxR1\" has a rod at column 13 that is not a "
                        "digit 0 to 9"}));
  // One line for each ring string, so the scores stay aligned.
  EXPECT_EQ(scores(2), textLines({"1", "1", "1", "1"}));
  expectGoodScores(casesBut({2}));
}

TEST_F(RingscoreTest, ScoreFileThatCannotBeCreatedIsReported) {
  writeCases();
  std::filesystem::create_directory(folder_.path() / "outputs" / "output03.txt");
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  const auto lines = result.stderrLines();
  ASSERT_EQ(lines.size(), 1u) << result.stderrText;
  EXPECT_EQ(
      lines[0].rfind("ringscore: " + shownPath(outputFile(3)) + ": cannot open for writing: ", 0),
      0u)
      << lines[0];
  expectGoodScores(casesBut({3}));
}

// A folder where a case file belongs is said to be one, for reading and for
// writing, and the other cases are done.
TEST_F(RingscoreTest, ACaseFileThatIsAFolderIsSaidToBe) {
  writeCases();
  std::filesystem::remove(folder_.path() / "inputs" / "input02.txt");
  std::filesystem::create_directory(folder_.path() / "inputs" / "input02.txt");
  std::filesystem::create_directory(folder_.path() / "outputs" / "output04.txt");
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(
      result.stderrLines(),
      (std::vector<std::string>{"ringscore: " + shownPath(inputFile(2)) +
                                    ": cannot open for reading: it is a folder, not a file",
                                "ringscore: " + shownPath(outputFile(4)) +
                                    ": cannot open for writing: it is a folder, not a file"}));
  EXPECT_EQ(scores(2), "");
  expectGoodScores(casesBut({2, 4}));
}

#ifdef _WIN32
// A case file that another program holds, or that is read-only: the report
// says so and what to do, and the other cases are done.
struct Blocked {
  std::string file;
  enum { kHeld, kHeldAsExcelDoes, kLockedBytes, kReadOnly } how;
  std::string report;  // "" where the case is read as usual
  std::string name;
};

void PrintTo(const Blocked& row, std::ostream* os) { *os << row.name; }

class RingscoreBlockedFileTest : public RingscoreTest,
                                 public testing::WithParamInterface<Blocked> {};

const char kHeldReport[] = "the file is open in another program; close it there and run again";

TEST_P(RingscoreBlockedFileTest, IsReportedAndTheOtherCasesAreDone) {
  const Blocked& row = GetParam();
  writeCases();
  folder_.write(outputFile(2), "7\n");
  const auto file = folder_.path() / row.file;
  std::optional<HeldFile> held;
  if (row.how == Blocked::kReadOnly) {
    if (!setReadOnly(file, true)) {
      setReadOnly(file, false);
      GTEST_SKIP() << "a read-only file can still be written here";
    }
  } else {
    held.emplace(file, row.how == Blocked::kHeld          ? HeldFile::Sharing::kNone
                       : row.how == Blocked::kLockedBytes ? HeldFile::Sharing::kLockedBytes
                                                          : HeldFile::Sharing::kRead);
    ASSERT_TRUE(held->held());
    if (row.how == Blocked::kLockedBytes && held->readableByOthers()) {
      GTEST_SKIP() << "a locked range can still be read here";
    }
  }
  const RunResult result = run();
  held.reset();
  if (row.how == Blocked::kReadOnly) setReadOnly(file, false);
  if (row.report.empty()) {
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.stderrText, "");
    expectGoodScores(casesBut());
    return;
  }
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(),
            std::vector<std::string>{"ringscore: " + shownPath(row.file) + ": " + row.report});
  expectGoodScores(casesBut({2}));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RingscoreBlockedFileTest,
    testing::Values(
        Blocked{outputFile(2), Blocked::kHeld,
                std::string("cannot open for writing: ") + kHeldReport, "ScoreFileHeld"},
        Blocked{outputFile(2), Blocked::kHeldAsExcelDoes,
                std::string("cannot open for writing: ") + kHeldReport, "ScoreFileOpenInExcel"},
        Blocked{inputFile(2), Blocked::kHeld,
                std::string("cannot open for reading: ") + kHeldReport, "RingCaseFileHeld"},
        // Opened, but its bytes locked: the read fails, not the open.
        Blocked{inputFile(2), Blocked::kLockedBytes, std::string("cannot read: ") + kHeldReport,
                "RingCaseFileLocked"},
        // Excel lets others read what it has open.
        Blocked{inputFile(2), Blocked::kHeldAsExcelDoes, "", "RingCaseFileOpenInExcel"},
        Blocked{outputFile(2), Blocked::kReadOnly,
                "cannot open for writing: the file is read-only; clear Read-only in its "
                "Properties and run again",
                "ScoreFileReadOnly"}),
    [](const testing::TestParamInfo<Blocked>& row) { return row.param.name; });
#endif

// Explorer hides a known extension, so a file renamed "input02.txt" there
// is input02.txt.txt; and an author may mistype the case.
// Each missing case file has a look-alike: only a file is offered, and the
// advice says what to type in Explorer, which hides the ".txt".
TEST_F(RingscoreTest, AMissingCaseFileNamesTheFileMeantInstead) {
  writeCases();
  const auto inputs = folder_.path() / "inputs";
  const auto rename = [&inputs](const std::string& from, const std::string& to) {
    std::filesystem::rename(inputs / from, inputs / to);
  };
  const std::string missing = ": cannot open for reading: " + notFoundWords(false);
  const auto report = [&missing](int i, const std::string& hint) {
    return "ringscore: " + shownPath(inputFile(i)) + missing + "; inputs" + hint;
  };
  rename("input01.txt", "input1.txt");
  rename("input02.txt", "input02.txt.txt");
  rename("input03.txt", "input03.csv");
  rename("input05.txt", "input05");
  std::vector<std::string> expected = {
      report(1, " holds \"input1.txt\": rename it input01.txt (in Explorer, type input01)"),
      report(2,
             " holds \"input02.txt.txt\", which Explorer shows as input02.txt: rename it "
             "input02.txt (in Explorer, which hides the .txt, type input02)"),
      report(3,
             " holds \"input03.csv\": rename it input03.txt (in Explorer, show file name "
             "extensions first)")};
#ifndef _WIN32  // Windows tells no case apart in names
  // A folder or a dangling link of a look-alike's name is none, and hides
  // no file that is one.
  rename("input04.txt", "Input04.TXT");
  std::filesystem::create_directory(inputs / "input04.txt.txt");
  std::filesystem::create_symlink("nowhere", inputs / "input05.txt.txt");
  expected.push_back(report(
      4,
      " holds \"Input04.TXT\": rename it input04.txt (in Explorer, which hides the .txt, type "
      "input04)"));
#endif
  expected.push_back(report(5, " holds \"input05\": rename it input05.txt"));
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(), expected);
}

// The same look-alikes with a capital letter, as Explorer's "New, Text
// Document" and a habit of capitals make them. Windows matches names
// whatever their case, and so do its hints; elsewhere a name in another
// case is another name, and no hint is given.
TEST_F(RingscoreTest, LookAlikesInAnotherCaseAreMatchedAsTheSystemMatchesNames) {
  writeCases();
  const auto inputs = folder_.path() / "inputs";
  const auto rename = [&inputs](const std::string& from, const std::string& to) {
    std::filesystem::rename(inputs / from, inputs / to);
  };
  rename("input02.txt", "Input02.txt.txt");
  rename("input03.txt", "Input03.csv");
  rename("input04.txt", "Input04");
  rename("input05.txt", "Input5.txt");
  const std::string missing = ": cannot open for reading: " + notFoundWords(false);
  std::vector<std::string> expected;
  const std::string hints[] = {
      " holds \"Input02.txt.txt\", which Explorer shows as Input02.txt: rename it input02.txt (in "
      "Explorer, which hides the .txt, type input02)",
      " holds \"Input03.csv\": rename it input03.txt (in Explorer, show file name extensions "
      "first)",
      " holds \"Input04\": rename it input04.txt",
      " holds \"Input5.txt\": rename it input05.txt (in Explorer, type input05)"};
  for (int i = 2; i <= 5; ++i) {
    const std::string report = "ringscore: " + shownPath(inputFile(i)) + missing;
#ifdef _WIN32
    expected.push_back(report + "; inputs" + hints[i - 2]);
#else
    expected.push_back(report);
#endif
  }
  const RunResult result = run();
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.stderrLines(), expected);
}

// A score file that is another name (a hard or a symbolic link) of a
// ring-case file of the run, or of an earlier case's score file, is
// refused by name before anything is written: the author's files stay as
// they were, and every other case is scored.
TEST_F(RingscoreTest, AScoreFileThatIsAnotherCaseFileIsRefused) {
  const struct {
    int scoreCase;
    std::string target;  // what outputs/output0N.txt leads to
  } rows[] = {
      {1, inputFile(1)},   // its own ring-case file
      {1, inputFile(2)},   // a later case's
      {3, inputFile(2)},   // an earlier case's
      {2, outputFile(1)},  // an earlier case's scores
  };
  // Windows makes a symbolic link only with a developer's rights.
  std::vector<bool> kinds = {true};
  if (kSymbolicLinksHere) kinds.push_back(false);
  for (const bool hard : kinds) {
    for (const auto& row : rows) {
      const std::string link = outputFile(row.scoreCase);
      SCOPED_TRACE(link + (hard ? " = " : " -> ") + row.target);
      writeCases();
      for (int k = 1; k <= common::kCaseCount; ++k) folder_.write(outputFile(k), "old\n");
      std::filesystem::remove(folder_.path() / link);
      if (hard) {
        std::filesystem::create_hard_link(folder_.path() / row.target, folder_.path() / link);
      } else {
        std::filesystem::create_symlink(std::filesystem::path("..") / row.target,
                                        folder_.path() / link);
      }
      const RunResult result = run();
      EXPECT_EQ(result.exitStatus, 1);
      EXPECT_EQ(result.stderrLines(),
                std::vector<std::string>{"ringscore: " + shownPath(link) +
                                         ": cannot open for writing: it is the same file as " +
                                         shownPath(row.target)});
      const bool scoresLinked = row.target.rfind("outputs", 0) == 0;
      for (int k = 1; k <= common::kCaseCount; ++k) {
        EXPECT_EQ(folder_.read(inputFile(k)), kGoodCase) << k;
      }
      expectGoodScores(casesBut({row.scoreCase}));
      if (!scoresLinked) {
        EXPECT_EQ(folder_.read(link), kGoodCase);
      }
      std::filesystem::remove(folder_.path() / link);
    }
  }
}

// Started where it was unpacked, under a user folder whose name is not
// ASCII: the folder is named in UTF-8 in a file, as Explorer spells it.
TEST(RingscoreFolderNameTest, ANameThatIsNotAsciiIsWrittenInUtf8) {
  const std::string name = "Jos\xC3\xA9 \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xE5\xBC\xA0\xE4\xBC\x9F";
  WorkFolder folder({"inputs"}, std::filesystem::u8path(name));
  const RunResult result = folder.run(RINGSCORE_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  const auto lines = result.stderrLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("ringscore: " + folder.absolute() + ": no folder outputs here", 0),
            0u)
      << lines.back();
  EXPECT_NE(lines.back().find(name + ": no folder"), std::string::npos) << lines.back();
}

#ifdef _WIN32
// NTFS allows a name that UTF-8 cannot spell: it shows a replacement
// character, and the run goes on.
TEST(RingscoreFolderNameTest, AnUnpairedSurrogateShowsAReplacementCharacter) {
  std::optional<WorkFolder> folder;
  try {
    folder.emplace(std::vector<std::string>{"inputs"}, std::filesystem::path(L"odd\xD800name"));
  } catch (const std::filesystem::filesystem_error& error) {
    GTEST_SKIP() << "this file system takes no unpaired surrogate: " << error.what();
  }
  const RunResult result = folder->run(RINGSCORE_EXE);
  EXPECT_EQ(result.exitStatus, 1);
  const auto lines = result.stderrLines();
  ASSERT_EQ(lines.size(), 6u) << result.stderrText;
  EXPECT_NE(lines.back().find("\\odd\xEF\xBF\xBDname: no folder outputs here"), std::string::npos)
      << lines.back();
}
#endif

}  // namespace
}  // namespace e2e
