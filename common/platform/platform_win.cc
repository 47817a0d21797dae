// The platform's facts on Windows: names are UTF-16, spelled in UTF-8; the
// system's words come from the system, in the user's language.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstring>

#include "common/messages/catalogue.h"
#include "common/platform/platform.h"
#include "common/platform/win_utf16.h"

namespace common {

std::string pathText(const std::filesystem::path& path) { return toUtf8(path.native()); }

std::string currentFolderText(std::error_code& error) {
  error.clear();
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(size, L'\0');
  const DWORD length = size == 0 ? 0 : GetCurrentDirectoryW(size, folder.data());
  if (length == 0 || length >= size) {
    error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return "";
  }
  folder.resize(length);
  return toUtf8(folder);
}

// Windows raises no signal for a closed pipe or a large file, and a console
// program always gets its three handles.
void prepareProcess() {}

std::string errorText(const std::error_code& error) {
  if (error.category() != std::system_category()) return asOneLine(std::strerror(error.value()));
  const DWORD code = static_cast<DWORD>(error.value());
  wchar_t* words = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  if (length == 0 || words == nullptr) {
    return msg::say(msg::kWindowsError, {std::to_string(code)});
  }
  std::string text = toUtf8(std::wstring_view(words, length));
  LocalFree(words);
  return asOneLine(std::move(text));
}

}  // namespace common
