#include "common/folders.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/platform.h"

namespace common {

std::optional<Problem> missingFolders(std::string_view program,
                                      std::initializer_list<std::string_view> needed) {
  const std::string name(program);
  std::error_code error;
  const std::string folder = escapeControls(currentFolderText(error));
  if (error) {
    return Problem{"", 0,
                   "the working folder is gone: it was deleted or moved while " + name + " ran"};
  }
  std::vector<std::string_view> missing;
  for (const std::string_view wanted : needed) {
    // A folder that is not there is missing; one it may not look for is
    // another matter.
    const auto status = std::filesystem::status(std::filesystem::path(wanted), error);
    if (error && status.type() != std::filesystem::file_type::not_found) {
      return Problem{folder, 0, "cannot look in this folder: " + error.message()};
    }
    if (status.type() != std::filesystem::file_type::directory) missing.push_back(wanted);
  }
  if (missing.empty()) return std::nullopt;
  std::string names(missing[0]);
  for (std::size_t k = 1; k < missing.size(); ++k) {
    names += " and ";
    names += missing[k];
  }
  const bool one = missing.size() == 1;
  const std::string them = one ? "it" : "them";
  // In a new exercise folder the fix is to make the folder; the program
  // itself makes none, so as not to fill the wrong folder.
  return Problem{folder, 0,
                 std::string(one ? "no folder " : "no folders ") + names + " here; make " + them +
                     " here if this is the exercise folder, or run " + name +
                     " in the exercise folder that holds " + them + " (copy " + name + " there)"};
}

}  // namespace common
