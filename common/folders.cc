#include "common/folders.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace common {

namespace {

// The working folder as the system names it; a name the local code page
// cannot spell is given in UTF-8 rather than not at all.
std::string workingFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return ".";
  try {
    return folder.string();
  } catch (const std::exception&) {
    return folder.u8string();
  }
}

}  // namespace

std::optional<Problem> missingFolders(std::string_view program,
                                      std::initializer_list<std::string_view> needed) {
  std::vector<std::string_view> missing;
  for (const std::string_view folder : needed) {
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::path(folder), error)) {
      missing.push_back(folder);
    }
  }
  if (missing.empty()) return std::nullopt;
  std::string names(missing[0]);
  for (std::size_t k = 1; k < missing.size(); ++k) {
    names += " and ";
    names += missing[k];
  }
  const bool one = missing.size() == 1;
  const std::string name(program);
  return Problem{workingFolder(), 0,
                 std::string(one ? "no folder " : "no folders ") + names + " here; run " + name +
                     " in the exercise folder that holds " + (one ? "it" : "them") + ", or copy " +
                     name + " there"};
}

}  // namespace common
