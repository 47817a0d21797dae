#include "ringscore/look_alike.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/platform.h"

namespace ringscore {
namespace {

using common::kNamesIgnoreCase;
using common::pathText;

namespace fs = std::filesystem;

using Error = common::CaseFileError;
const Error kGone{Error::Step::kOpenForReading, {Error::Reason::kSystem, "gone"}};

// The hint for the missing file `wanted` in a fresh folder that holds
// `files` (and `folders`), less the "...: gone; FOLDER holds " that starts
// it, the open having failed with `error`.
std::string hintAmong(const std::string& wanted, const std::vector<std::string>& files,
                      const std::vector<std::string>& folders = {}, const Error& error = kGone) {
  const fs::path folder =
      fs::temp_directory_path() /
      ("casekit-look-alike-" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const std::string& file : files) std::ofstream(folder / file) << "1\n";
  for (const std::string& name : folders) fs::create_directory(folder / name);
  std::string hint = lookAlikeHint(pathText(folder / wanted), error).value_or("");
  const std::string start = "cannot open for reading: gone; " + pathText(folder) + " holds ";
  fs::remove_all(folder);
  if (hint.empty()) return "";
  EXPECT_EQ(hint.compare(0, start.size(), start), 0) << hint;
  return hint.substr(start.size());
}

// The names an author may have given the file instead, the most likely
// first, with what to type in Explorer, which hides the ".txt".
TEST(LookAlikeHintTest, NamesTheFileMeantAndWhatToType) {
  const std::string typed = " (in Explorer, which hides the .txt, type input02)";
  const struct {
    std::vector<std::string> files;
    std::string hint;
  } rows[] = {
      {{"input02.txt"}, ""},
      // A file that is there but could not be opened is no missing one.
      {{"input02.txt", "input02.txt.txt"}, ""},
      {{"input03.txt", "notes.txt"}, ""},
      {{"input02.txt.txt"},
       "\"input02.txt.txt\", which Explorer shows as input02.txt: rename it input02.txt" + typed},
      {{"input02.csv"},
       "\"input02.csv\": rename it input02.txt (in Explorer, show file name extensions first)"},
      {{"input02"}, "\"input02\": rename it input02.txt"},
      {{"input2.txt"}, "\"input2.txt\": rename it input02.txt (in Explorer, type input02)"},
      // The doubled ".txt" is the likeliest, whatever the folder's order.
      {{"input2.txt", "input02", "input02.txt.txt"},
       "\"input02.txt.txt\", which Explorer shows as input02.txt: rename it input02.txt" + typed},
      {{"input2.txt", "input02"}, "\"input02\": rename it input02.txt"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.files.back());
    EXPECT_EQ(hintAmong("input02.txt", row.files), row.hint);
  }
}

// A name in another case: one, by the same rule every run (the first in
// sorted order); on Windows, where names match whatever their case, the
// other look-alikes in another case too, shown as they are found.
TEST(LookAlikeHintTest, ANameInAnotherCaseIsFoundLetterByLetter) {
  // Where names match whatever their case, such a file is no missing one.
  if (!kNamesIgnoreCase) {
    const std::string typed = " (in Explorer, which hides the .txt, type zap02)";
    EXPECT_EQ(hintAmong("zap02.txt", {"ZAP02.TXT"}), "\"ZAP02.TXT\": rename it zap02.txt" + typed);
    EXPECT_EQ(hintAmong("zap02.txt", {"Zap02.txt", "ZAP02.txt", "zAp02.txt"}),
              "\"ZAP02.txt\": rename it zap02.txt" + typed);
  }
  // The bytes either side of A to Z are no letters: '@' is not '`', nor '['
  // '{'.
  EXPECT_EQ(hintAmong("@02.txt", {"`02.txt"}), "");
  EXPECT_EQ(hintAmong("[02.txt", {"{02.txt"}), "");
  const std::string doubled = hintAmong("input02.txt", {"Input02.TXT.txt"});
  if (kNamesIgnoreCase) {
    EXPECT_EQ(doubled,
              "\"Input02.TXT.txt\", which Explorer shows as Input02.TXT: rename it input02.txt "
              "(in Explorer, which hides the .txt, type input02)");
  } else {
    EXPECT_EQ(doubled, "");
  }
}

// Only a file can be the case file meant: a folder of a look-alike's name
// is none.
TEST(LookAlikeHintTest, AFolderIsNoLookAlike) {
  EXPECT_EQ(hintAmong("input02.txt", {}, {"input02.txt.txt", "input02"}), "");
}

// An open the kit refused for a reason of its own (a path too long for
// Windows, say) is no missing file, whatever the folder holds.
TEST(LookAlikeHintTest, AKitRefusalTakesNoHint) {
  const Error tooLong{Error::Step::kOpenForReading, {Error::Reason::kPathTooLong, "300"}};
  EXPECT_EQ(hintAmong("input02.txt", {"input02.txt.txt"}, {}, tooLong), "");
}

}  // namespace
}  // namespace ringscore
