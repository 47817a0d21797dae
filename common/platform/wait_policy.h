// When a run keeps its window open for its reports to be read: logic, kept
// apart from the console that it decides for, so that it can be tested on
// every platform.
#ifndef COMMON_PLATFORM_WAIT_POLICY_H_
#define COMMON_PLATFORM_WAIT_POLICY_H_

namespace common {

// How long a run kept open waits for Enter. An unattended run that got a
// console of its own (a scheduled task) still ends by itself.
inline constexpr int kWaitForEnterMinutes = 5;

// What decides whether a run keeps its window open.
struct ConsoleFacts {
  bool reported = false;        // the run reported at least one problem
  bool aloneInConsole = false;  // no shell or other program shares the console
  bool inputIsConsole = false;  // standard input, as the process got it, is that console
  bool errorIsConsole = false;  // standard error, where the reports went, is that console
};

// True when the reports are on the window, would vanish with it, and
// someone can answer.
inline bool shouldWaitForEnter(const ConsoleFacts& facts) {
  return facts.reported && facts.aloneInConsole && facts.inputIsConsole && facts.errorIsConsole;
}

}  // namespace common

#endif  // COMMON_PLATFORM_WAIT_POLICY_H_
