// The platform's facts on POSIX: names are bytes, spelled as they are.
#include "common/platform.h"

namespace common {

std::string pathText(const std::filesystem::path& path) { return path.string(); }

std::string currentFolderText(std::error_code& error) {
  return std::filesystem::current_path(error).string();
}

}  // namespace common
