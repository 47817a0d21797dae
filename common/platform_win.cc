// The platform's facts on Windows: names are UTF-16, spelled in UTF-8.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "common/platform.h"
#include "common/win_utf16.h"

namespace common {

std::string pathText(const std::filesystem::path& path) { return toUtf8(path.native()); }

std::string currentFolderText(std::error_code& error) {
  error.clear();
  // When asked with no buffer, this returns the length the folder needs including its terminating
  // null; for C:\work, size is 8.
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(size, L'\0');
  const DWORD length = size == 0 ? 0 : GetCurrentDirectoryW(size, folder.data());
  // A successful second call returns the length without the null (7 here). A result of size or
  // more means the folder grew between the two calls.
  if (length == 0 || length >= size) {
    error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return "";
  }
  folder.resize(length);
  return toUtf8(folder);
}

}  // namespace common
