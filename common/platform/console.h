// The report line and the console. On Windows the natural way to run a
// program is to double-click it in Explorer, which gives it a console window
// of its own that closes the moment the program exits, taking its reports
// with it; so such a run waits, for a while, for Enter before it ends (when
// it does is wait_policy.h's). A run started from a shell or a script shares
// that shell's console and never waits; on other platforms nothing waits.
#ifndef COMMON_PLATFORM_CONSOLE_H_
#define COMMON_PLATFORM_CONSOLE_H_

#include <string_view>

namespace common {

// Writes one report line, and its line end, to standard error. On a Windows
// console it goes as UTF-16, so a folder named José or Иван shows as
// Explorer shows it; anywhere else the UTF-8 bytes go as they are. A line
// that cannot be written is lost. It needs no memory of the heap (on a
// Windows console it goes as bytes when there is none for UTF-16).
void writeReportLine(std::string_view line);

// Called once, after every report, when every case file is closed. On
// Windows, when shouldWaitForEnter holds, prints one line saying to press
// Enter and waits for Enter, at most kWaitForEnterMinutes. Elsewhere it
// does nothing.
void keepReportsOnScreen(std::string_view program, bool reported);

}  // namespace common

#endif  // COMMON_PLATFORM_CONSOLE_H_
