#include "common/run/folders.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/platform/platform.h"

namespace common {

namespace fs = std::filesystem;

std::vector<Problem> missingFolders(std::string_view program,
                                    const std::vector<std::string_view>& needed) {
  const std::string name(program);
  std::error_code error;
  const std::string folder = escapeControls(currentFolderText(error));
  // A shell left in a folder that another window deleted, and perhaps
  // made again (unpacked anew).
  if (error == std::errc::no_such_file_or_directory) {
    return {{"", 0,
             "the working folder was deleted (or replaced by a new one of the same name); go "
             "into it again (cd \"$PWD\" in a POSIX shell) and run " +
                 name + " there"}};
  }
  if (error) return {{"", 0, "cannot tell which folder this is: " + errorText(error)}};
  std::vector<Problem> problems;
  std::vector<std::string_view> missing;
  for (const std::string_view wanted : needed) {
    const fs::path path{std::string(wanted)};
    const auto status = fs::status(path, error);
    // A folder that is not there is missing; one it may not look for is
    // another matter.
    if (error == std::errc::permission_denied) {
      return {{folder, 0, "cannot look in this folder: " + error.message()}};
    }
    if (error && status.type() != fs::file_type::not_found) {
      // A link that leads round in a loop, say: that folder is broken.
      problems.push_back({folder + kDirSeparator + std::string(wanted), 0,
                          "cannot look in this folder: " + error.message()});
    } else if (status.type() == fs::file_type::directory) {
      continue;
    } else if (fs::is_symlink(fs::symlink_status(path, error))) {
      const bool dangling = status.type() == fs::file_type::not_found;
      problems.push_back(
          {folder, 0,
           std::string(wanted) + " here is a link to " + (dangling ? "nothing" : "a file") +
               ", not a folder; remove it and make the folder " + std::string(wanted) + " here"});
    } else if (status.type() != fs::file_type::not_found) {
      // Making the folder cannot be done while the file is there.
      problems.push_back({folder, 0,
                          std::string(wanted) +
                              " here is a file, not a folder; rename or remove it and make the "
                              "folder " +
                              std::string(wanted) + " here"});
    } else {
      missing.push_back(wanted);
    }
  }
  if (missing.empty()) return problems;
  std::string names(missing[0]);
  for (std::size_t k = 1; k < missing.size(); ++k) {
    names += " and ";
    names += missing[k];
  }
  const bool one = missing.size() == 1;
  const std::string them = one ? "it" : "them";
  // In a new exercise folder the fix is to make the folder; the program
  // itself makes none, so as not to fill the wrong folder. Where programs
  // are installed and run by name, copying one is no help.
  std::string message = std::string(one ? "no folder " : "no folders ") + names + " here; make " +
                        them + " here if this is the exercise folder, or run " + name +
                        " in the exercise folder that holds " + them;
  if (kProgramIsCopiedIntoFolders) message += " (copy " + name + " there)";
  problems.push_back({folder, 0, message});
  return problems;
}

}  // namespace common
