#include "common/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace common {
namespace {

namespace fs = std::filesystem;

TEST(MissingFoldersTest, NamesTheWorkingFolderAndEveryMissingFolder) {
  struct Row {
    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::string message;  // "" for no problem
  };
  const Row rows[] = {
      {{"inputs", "outputs"}, {}, ""},
      {{"inputs", "outputs", "notes"}, {}, ""},
      {{"inputs"},
       {},
       "no folder outputs here; run ringscore in the exercise folder that holds it, or copy "
       "ringscore there"},
      {{"outputs"},
       {},
       "no folder inputs here; run ringscore in the exercise folder that holds it, or copy "
       "ringscore there"},
      {{},
       {},
       "no folders inputs and outputs here; run ringscore in the exercise folder that holds "
       "them, or copy ringscore there"},
      // A file of that name is no folder.
      {{"inputs"},
       {"outputs"},
       "no folder outputs here; run ringscore in the exercise folder that holds it, or copy "
       "ringscore there"},
  };
  const fs::path start = fs::current_path();
  const fs::path root = fs::temp_directory_path() / "casekit-folders-test";
  for (const Row& row : rows) {
    fs::remove_all(root);
    fs::create_directories(root);
    for (const std::string& name : row.folders) fs::create_directory(root / name);
    for (const std::string& name : row.files) std::ofstream(root / name) << "x\n";
    fs::current_path(root);
    const auto problem = missingFolders("ringscore", {"inputs", "outputs"});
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

}  // namespace
}  // namespace common
