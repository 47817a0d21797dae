// Text between UTF-8, which the programs' messages are in, and UTF-16,
// which Windows' names and console are in. Windows only.
#ifndef COMMON_PLATFORM_WIN_UTF16_H_
#define COMMON_PLATFORM_WIN_UTF16_H_

#include <string>
#include <string_view>

namespace common {

// Without the strict flags, a byte that is no UTF-8 and an unpaired
// surrogate each become U+FFFD: a name never stops a message.
std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view wide);

}  // namespace common

#endif  // COMMON_PLATFORM_WIN_UTF16_H_
