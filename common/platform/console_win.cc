// The report line and the console on Windows: UTF-16 to a console, and the
// wait for Enter of a program alone in a console of its own.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <new>
#include <string>

#include "common/messages/catalogue.h"
#include "common/messages/problem.h"
#include "common/platform/console.h"
#include "common/platform/wait_policy.h"
#include "common/platform/win_utf16.h"

namespace common {

namespace {

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// Read before `main`: ringscore reopens standard input onto its case files,
// and after that the handle no longer tells what the process was started with.
const bool kInputWasConsole = isConsole(GetStdHandle(STD_INPUT_HANDLE));
const bool kErrorWasConsole = isConsole(GetStdHandle(STD_ERROR_HANDLE));

// Explorer starts a program in a console of its own; a shell shares its own.
bool aloneInConsole() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

bool isEnter(const INPUT_RECORD& record) {
  if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) return false;
  return record.Event.KeyEvent.wVirtualKeyCode == VK_RETURN ||
         record.Event.KeyEvent.uChar.UnicodeChar == L'\r';
}

// Waits for an Enter key press on the console, or until the time is up.
void waitForEnter(DWORD milliseconds) {
  // Standard input may have been reopened onto a file; the console itself
  // is still there under this name.
  const HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (input == INVALID_HANDLE_VALUE) return;
  FlushConsoleInputBuffer(input);  // keys pressed during the run do not count
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
    if (WaitForSingleObject(input, static_cast<DWORD>(deadline - now)) != WAIT_OBJECT_0) break;
    INPUT_RECORD records[16];
    DWORD count = 0;
    if (!ReadConsoleInputW(input, records, 16, &count)) break;
    bool enter = false;
    for (DWORD k = 0; k < count; ++k) enter = enter || isEnter(records[k]);
    if (enter) break;
  }
  CloseHandle(input);
}

}  // namespace

void writeReportLine(std::string_view line) {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  // A run out of memory has no room for the UTF-16 copy: its bytes go as
  // they are.
  bool console = isConsole(handle);
  std::wstring wide;
  try {
    if (console) wide = toWide(line);
  } catch (const std::bad_alloc&) {
    console = false;
  }
  if (console) {
    // A console shows narrow bytes in its OEM code page; UTF-16 it shows as
    // Explorer does. Bytes that are no UTF-8 become replacement characters.
    wide += L"\r\n";
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void keepReportsOnScreen(std::string_view program, bool reported) {
  const ConsoleFacts facts{reported, aloneInConsole(), kInputWasConsole, kErrorWasConsole};
  if (!shouldWaitForEnter(facts)) return;
  writeReportLine(formatProblem(
      program, {"", 0, msg::say(msg::kPressEnter, {std::to_string(kWaitForEnterMinutes)})}));
  waitForEnter(static_cast<DWORD>(kWaitForEnterMinutes) * 60 * 1000);
}

}  // namespace common
