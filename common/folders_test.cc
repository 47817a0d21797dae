/*
 * Tests missingFolders by running it inside fresh folders under the system temp folder. Each case
 * builds its folders, makes that folder the working folder, calls the function, and goes back
 * before any assertion, so a failed check never strands the test elsewhere. The messages are
 * spelled out in full, so any change of wording in folders.cc must be made here too.
 */
#include "common/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/problem.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// Shared by the row with only inputs and the row where outputs is a plain file, since a file of
// that name counts as missing.
const char kNoOutputs[] =
    "no folder outputs here; make it here if this is the exercise folder, or run ringscore in the "
    "exercise folder that holds it (copy ringscore there)";

TEST(MissingFoldersTest, NamesTheWorkingFolderAndEveryMissingFolder) {
  struct Row {
    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::string message;  // "" for no problem
  };
  // An extra folder such as notes changes nothing, and two missing folders switch to the plural
  // form joined by " and ".
  const Row rows[] = {
      {{"inputs", "outputs"}, {}, ""},
      {{"inputs", "outputs", "notes"}, {}, ""},
      {{"inputs"}, {}, kNoOutputs},
      {{"outputs"},
       {},
       "no folder inputs here; make it here if this is the exercise folder, or run ringscore in "
       "the exercise folder that holds it (copy ringscore there)"},
      {{},
       {},
       "no folders inputs and outputs here; make them here if this is the exercise folder, or "
       "run ringscore in the exercise folder that holds them (copy ringscore there)"},
      // A file of that name is no folder.
      {{"inputs"}, {"outputs"}, kNoOutputs},
  };
  const fs::path start = fs::current_path();
  const fs::path root = fs::temp_directory_path() / "casekit-folders-test";
  for (const Row& row : rows) {
    // Cleared first, so neither an earlier row's folders nor an aborted earlier run can reach this
    // row.
    fs::remove_all(root);
    fs::create_directories(root);
    for (const std::string& name : row.folders) fs::create_directory(root / name);
    for (const std::string& name : row.files) std::ofstream(root / name) << "x\n";
    fs::current_path(root);
    const auto problem = missingFolders("ringscore", {"inputs", "outputs"});
    // Read while still inside the root, so it is the working folder as the function saw it rather
    // than `root` as it was built.
    const std::string here = fs::current_path().string();
    fs::current_path(start);
    SCOPED_TRACE(testing::PrintToString(row.folders));
    if (row.message.empty()) {
      EXPECT_FALSE(problem.has_value()) << problem->message;
      continue;
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->path, here);
    EXPECT_TRUE(fs::path(problem->path).is_absolute()) << problem->path;
    EXPECT_EQ(problem->line, 0);
    EXPECT_EQ(problem->message, row.message);
  }
  fs::remove_all(root);
}

#ifndef _WIN32
// Linux lets a folder be deleted while a program works in it; Windows keeps
// it while it is in use.
TEST(MissingFoldersTest, AWorkingFolderThatIsGoneIsSaidToBe) {
  const fs::path start = fs::current_path();
  const fs::path gone = fs::temp_directory_path() / "casekit-folders-gone";
  fs::create_directories(gone);
  fs::current_path(gone);
  // Linux lets an empty folder be removed while it is the working folder; the process keeps a
  // working folder with no name, and the function must report that.
  fs::remove(gone);
  const auto problem = missingFolders("casegen", {"inputs"});
  fs::current_path(start);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(common::formatProblem("casegen", *problem),
            "casegen: the working folder is gone: it was deleted or moved while casegen ran");
}

TEST(MissingFoldersTest, AFolderNameStaysOnOneLine) {
  const fs::path start = fs::current_path();
  const fs::path root = fs::temp_directory_path() / "casekit-folders-name";
  // A newline and a DEL byte in the folder name; the two UTF-8 bytes before them are text, not
  // control bytes.
  const fs::path odd = root / "Jos\xC3\xA9\nnotes\x7F";
  fs::create_directories(odd / "inputs");
  fs::current_path(odd);
  const auto problem = missingFolders("ringscore", {"inputs", "outputs"});
  fs::current_path(start);
  fs::remove_all(root);
  ASSERT_TRUE(problem.has_value());
  // Both control bytes come back as \x0A and \x7F, so the report stays on one line, while the
  // UTF-8 character is kept as it is.
  EXPECT_EQ(problem->path, (root / "Jos\xC3\xA9\\x0Anotes\\x7F").string());
  EXPECT_EQ(problem->message, kNoOutputs);
}
#endif

}  // namespace
}  // namespace common
