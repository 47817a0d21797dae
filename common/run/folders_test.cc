#include "common/run/folders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/messages/problem.h"
#include "common/messages/report_log.h"
#include "common/platform/platform.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// Copying the program is advice only where authors copy it (Windows).
std::string noFolders(const std::string& names, bool one) {
  const std::string them = one ? "it" : "them";
  return std::string(one ? "no folder " : "no folders ") + names + " here; make " + them +
         " here if this is the exercise folder, or run ringscore in the exercise folder that "
         "holds " +
         them + (kProgramIsCopiedIntoFolders ? " (copy ringscore there)" : "");
}

// Runs missingFolders in a fresh folder `root`/`name` holding `folders`,
// `files` and links (name, target), and gives its problems as main prints them.
std::vector<std::string> problemsIn(
    const fs::path& root, const fs::path& name, const std::vector<std::string>& folders,
    const std::vector<std::string>& files = {},
    const std::vector<std::pair<std::string, std::string>>& links = {}) {
  fs::remove_all(root);
  const fs::path work = root / name;
  fs::create_directories(work);
  for (const std::string& folder : folders) fs::create_directory(work / folder);
  for (const std::string& file : files) std::ofstream(work / file) << "x\n";
  for (const auto& link : links) fs::create_directory_symlink(link.second, work / link.first);
  const fs::path start = fs::current_path();
  fs::current_path(work);
  const auto problems = missingFolders("ringscore", {"inputs", "outputs"});
  fs::current_path(start);
  std::vector<std::string> lines;
  for (const Problem& problem : problems) lines.push_back(formatProblem("ringscore", problem));
  keepReportLines(lines);
  fs::remove_all(root);
  return lines;
}

TEST(MissingFoldersTest, NamesTheWorkingFolderAndWhatIsWrongThere) {
  struct Row {
    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::vector<std::string> messages;  // after "ringscore: FOLDER: "
  };
  const Row rows[] = {
      {{"inputs", "outputs"}, {}, {}},
      {{"inputs", "outputs", "notes"}, {}, {}},
      {{"inputs"}, {}, {noFolders("outputs", true)}},
      {{"outputs"}, {}, {noFolders("inputs", true)}},
      {{}, {}, {noFolders("inputs and outputs", false)}},
      // A file of that name is no folder, and stands in the way of making one.
      {{"inputs"},
       {"outputs"},
       {"outputs here is a file, not a folder; rename or remove it and make the folder outputs "
        "here"}},
      {{},
       {"inputs"},
       {"inputs here is a file, not a folder; rename or remove it and make the folder inputs "
        "here",
        noFolders("outputs", true)}},
  };
  const fs::path root = fs::temp_directory_path() / "casekit-folders-test";
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.folders) + testing::PrintToString(row.files));
    fs::create_directories(root / "work");
    const std::string here = fs::canonical(root / "work").string();
    std::vector<std::string> expected;
    for (const std::string& message : row.messages) {
      expected.push_back("ringscore: " + here + ": " + message);
    }
    EXPECT_EQ(problemsIn(root, "work", row.folders, row.files), expected);
  }
}

#ifndef _WIN32
// Linux lets a folder be deleted while a program works in it; Windows keeps
// it while it is in use. A shell left in a folder that was deleted and
// unpacked anew is the usual way to get here.
TEST(MissingFoldersTest, AWorkingFolderThatIsGoneIsSaidToBe) {
  const fs::path start = fs::current_path();
  const fs::path gone = fs::temp_directory_path() / "casekit-folders-gone";
  fs::create_directories(gone);
  fs::current_path(gone);
  fs::remove(gone);
  const auto problems = missingFolders("casegen", {"inputs"});
  fs::current_path(start);
  ASSERT_EQ(problems.size(), 1u);
  keepReportLines({formatProblem("casegen", problems[0])});
  EXPECT_EQ(formatProblem("casegen", problems[0]),
            "casegen: the working folder was deleted (or replaced by a new one of the same "
            "name); go into it again (cd \"$PWD\" in a POSIX shell) and run casegen there");
}

// A link where a folder belongs: one that leads nowhere or to a file cannot
// be made a folder, and one in a loop is named, not the working folder.
TEST(MissingFoldersTest, ALinkThatIsNoFolderIsNamed) {
  const fs::path root = fs::temp_directory_path() / "casekit-folders-links";
  fs::create_directories(root / "work");
  const std::string here = fs::canonical(root / "work").string();
  EXPECT_EQ(problemsIn(root, "work", {"inputs"}, {}, {{"outputs", "gone"}}),
            std::vector<std::string>{"ringscore: " + here +
                                     ": outputs here is a link to nothing, not a folder; remove "
                                     "it and make the folder outputs here"});
  fs::create_directories(root / "work");
  EXPECT_EQ(problemsIn(root, "work", {"inputs"}, {"notes.txt"}, {{"outputs", "notes.txt"}}),
            std::vector<std::string>{"ringscore: " + here +
                                     ": outputs here is a link to a file, not a folder; remove "
                                     "it and make the folder outputs here"});
  fs::create_directories(root / "work");
  EXPECT_EQ(problemsIn(root, "work", {"inputs"}, {}, {{"outputs", "outputs"}}),
            std::vector<std::string>{"ringscore: " + here +
                                     "/outputs: cannot look in this "
                                     "folder: " +
                                     std::strerror(ELOOP)});
}

// Control characters, C1 ones (U+009B starts a terminal command) and bytes
// that are no UTF-8 never reach the terminal raw; other UTF-8 does.
TEST(MissingFoldersTest, AFolderNameStaysOnOneLineAndHarmless) {
  const fs::path root = fs::temp_directory_path() / "casekit-folders-name";
  const std::string odd =
      "Jos\xC3\xA9\nnotes\x7F\xC2\x9B"
      "31m\xFF\xC3";
  fs::create_directories(root / odd);
  const std::string shown = (fs::canonical(root) /
                             "Jos\xC3\xA9\\x0Anotes\\x7F\\xC2\\x9B"
                             "31m\\xFF\\xC3")
                                .string();
  EXPECT_EQ(problemsIn(root, odd, {"inputs"}),
            std::vector<std::string>{"ringscore: " + shown + ": " + noFolders("outputs", true)});
}
#endif

}  // namespace
}  // namespace common
