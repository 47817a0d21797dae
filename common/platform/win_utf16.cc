/*
 * Converts text between UTF-8 and UTF-16 through the Windows API. Each direction makes two calls:
 * the first measures how long the result will be, and the second fills a string of exactly that
 * size.
 */
#include "common/platform/win_utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace common {

std::wstring toWide(std::string_view text) {
  if (text.empty()) return L"";
  const int size = static_cast<int>(text.size());
  // The exact byte count is passed instead of -1, so no terminating null is counted in the length
  // or written into the string.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string toUtf8(std::wstring_view wide) {
  if (wide.empty()) return "";
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace common
