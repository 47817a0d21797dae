// The platforms' facts that need no system call.
#include "common/platform/platform.h"

namespace common {

// Each pass of the loop removes one trailing space, dot or ideographic full stop. For example,
// "gone. \r\n" first becomes "gone.   " and then "gone"; line ends in the middle of the text stay
// as spaces.
std::string asOneLine(std::string words) {
  for (char& c : words) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  constexpr std::string_view kIdeographicFullStop = "\xE3\x80\x82";
  for (;;) {
    if (!words.empty() && (words.back() == ' ' || words.back() == '.')) {
      words.pop_back();
    } else if (words.size() >= kIdeographicFullStop.size() &&
               words.compare(words.size() - kIdeographicFullStop.size(), std::string::npos,
                             kIdeographicFullStop) == 0) {
      // The three bytes are matched as a whole, so a character that shares only its first two
      // bytes stays.
      words.resize(words.size() - kIdeographicFullStop.size());
    } else {
      return words;
    }
  }
}

}  // namespace common
