#include "common/run/folders.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/messages/catalogue.h"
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
    return {{"", 0, msg::say(msg::kFolderDeleted, {name})}};
  }
  if (error) return {{"", 0, msg::say(msg::kFolderUnknown, {errorText(error)})}};
  std::vector<Problem> problems;
  std::vector<std::string_view> missing;
  for (const std::string_view wanted : needed) {
    const fs::path path{std::string(wanted)};
    const auto status = fs::status(path, error);
    // A folder that is not there is missing; one it may not look for is
    // another matter.
    if (error == std::errc::permission_denied) {
      return {{folder, 0, msg::say(msg::kCannotLook, {error.message()})}};
    }
    if (error && status.type() != fs::file_type::not_found) {
      // A link that leads round in a loop, say: that folder is broken.
      problems.push_back({folder + kDirSeparator + std::string(wanted), 0,
                          msg::say(msg::kCannotLook, {error.message()})});
    } else if (status.type() == fs::file_type::directory) {
      continue;
    } else if (fs::is_symlink(fs::symlink_status(path, error))) {
      const bool dangling = status.type() == fs::file_type::not_found;
      problems.push_back(
          {folder, 0,
           msg::say(dangling ? msg::kFolderIsLinkToNothing : msg::kFolderIsLinkToFile,
                    {wanted, wanted})});
    } else if (status.type() != fs::file_type::not_found) {
      // Making the folder cannot be done while the file is there.
      problems.push_back({folder, 0, msg::say(msg::kFolderIsFile, {wanted, wanted})});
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
  // In a new exercise folder the fix is to make the folder; the program
  // itself makes none, so as not to fill the wrong folder. Where programs
  // are installed and run by name, copying one is no help.
  const msg::Entry& entry = kProgramIsCopiedIntoFolders ? msg::kNoFolderCopy : msg::kNoFolder;
  problems.push_back(
      {folder, 0, msg::say(entry, {names, name, name}, static_cast<std::int64_t>(missing.size()))});
  return problems;
}

}  // namespace common
