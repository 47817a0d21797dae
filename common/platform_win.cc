// The Windows console, the C runtime's descriptors, UTF-16 names and the
// system's error codes: the only code of the programs beyond the standard
// library on Windows.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/platform.h"

namespace common {

namespace {

constexpr char kHeldText[] = "the file is open in another program; close it there and run again";

// Without the strict flags, a byte that is no UTF-8 and an unpaired
// surrogate each become U+FFFD: a name never stops a message.
std::wstring toWide(std::string_view text) {
  if (text.empty()) return L"";
  const int size = static_cast<int>(text.size());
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

// The C runtime maps the system's error onto an errno, many onto one, and
// one it has no mapping for onto EINVAL ("Invalid argument"); the system's
// own code, kept beside it, says what happened, in the user's language.
// REQUIRES: _doserrno was cleared before the call that failed.
std::error_code lastError() {
  const unsigned long system = _doserrno;
  if (system != 0) return {static_cast<int>(system), std::system_category()};
  return {errno, std::generic_category()};
}

// The system's words for its error `code`, in the user's language, as one
// line without the final full stop.
std::string systemText(DWORD code) {
  wchar_t* words = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  if (length == 0 || words == nullptr) return "Windows error " + std::to_string(code);
  std::wstring text(words, length);
  LocalFree(words);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                           text.back() == L'.')) {
    text.pop_back();
  }
  for (wchar_t& c : text) {
    if (c == L'\r' || c == L'\n') c = L' ';
  }
  return toUtf8(text);
}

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

bool writeNow(std::FILE* stream, std::string_view bytes, std::error_code& error) {
  const int fd = _fileno(stream);
  _doserrno = 0;
  // _write does the text mode's "\r\n", and counts the bytes it was given.
  while (!bytes.empty()) {
    const unsigned chunk = bytes.size() < INT_MAX ? static_cast<unsigned>(bytes.size()) : INT_MAX;
    const int written = _write(fd, bytes.data(), chunk);
    if (written < 0) {
      error = lastError();
      return false;
    }
    if (written == 0) {
      error = std::make_error_code(std::errc::io_error);
      return false;
    }
    bytes.remove_prefix(std::min(static_cast<std::size_t>(written), bytes.size()));
  }
  return true;
}

// Windows raises no signal for a closed pipe or a large file, and a console
// program always gets its three handles.
void prepareProcess() {}

void writeReportLine(std::string_view line) {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  if (isConsole(handle)) {
    // A console shows narrow bytes in its OEM code page; UTF-16 it shows as
    // Explorer does. Bytes that are no UTF-8 become replacement characters.
    std::wstring wide = toWide(line);
    wide += L"\r\n";
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

std::error_code settleFile(std::FILE* stream) {
  _doserrno = 0;
  if (std::fflush(stream) != 0) return lastError();
  const int fd = _fileno(stream);
  if (fd < 0) return {};
  // SMB may report a failed write only when the file is written back; a
  // device (NUL) has nothing to write back.
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return {};
  return _commit(fd) == 0 ? std::error_code() : lastError();
}

std::string errorText(const std::error_code& error) {
  if (error.category() != std::system_category()) return std::strerror(error.value());
  return systemText(static_cast<DWORD>(error.value()));
}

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

std::size_t readSome(std::FILE* in, char* into, std::size_t size, std::error_code& error) {
  errno = 0;
  _doserrno = 0;
  const std::size_t got = std::fread(into, 1, size, in);
  if (got < size && std::ferror(in)) {
    error = errno != 0 || _doserrno != 0 ? lastError() : std::make_error_code(std::errc::io_error);
  }
  return got;
}

std::string readFailureText(const std::error_code& error) {
  // A read of a range that another program has locked; the C library
  // alone gives it as EACCES.
  if (error == std::error_code(ERROR_LOCK_VIOLATION, std::system_category()) ||
      error == std::error_code(EACCES, std::generic_category())) {
    return kHeldText;
  }
  return errorText(error);
}

namespace {

// Whether `full`, an absolute path, is there when named past MAX_PATH's
// reach (the \\?\ form, which Windows never cuts short).
bool thereBeyondMaxPath(const std::wstring& full) {
  return GetFileAttributesW((L"\\\\?\\" + full).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring fullPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return L"";
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full;
}

std::string openFailureText(const std::string& path, int error, bool forWriting) {
  // The C library maps many system errors onto one errno; it keeps the
  // system's own beside it.
  const unsigned long system = _doserrno;
  if (system == ERROR_SHARING_VIOLATION || system == ERROR_LOCK_VIOLATION) return kHeldText;
  const std::wstring wide = toWide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return "it is a folder, not a file";
  }
  if (system == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return "the file is read-only; clear Read-only in its Properties and run again";
  }
  // A path too long for Windows reads as one that is not there, though the
  // file (or, for writing, its folder) is.
  if (error == ENOENT) {
    const std::wstring full = fullPath(wide);
    const std::wstring needed = forWriting ? full.substr(0, full.find_last_of(L'\\')) : full;
    if (const auto advice = longPathAdvice(full.size())) {
      if (thereBeyondMaxPath(needed)) return *advice;
    }
  }
  if (system != 0) return systemText(static_cast<DWORD>(system));
  return std::strerror(error);
}

}  // namespace

std::optional<std::string> reopenCaseFile(std::FILE* stream, const std::string& path,
                                          bool forWriting) {
  errno = 0;
  _doserrno = 0;
  if (std::freopen(path.c_str(), forWriting ? "w" : "rb", stream) != nullptr) return std::nullopt;
  return openFailureText(path, errno, forWriting);
}

void keepReportsOnScreen(std::string_view program, bool reported) {
  const ConsoleFacts facts{reported, aloneInConsole(), kInputWasConsole, kErrorWasConsole};
  if (!shouldWaitForEnter(facts)) return;
  // The author, having read the reports, goes to fix a case file: Excel,
  // del and ren must find it free while the window waits.
  std::freopen("NUL", "w", stdout);
  std::freopen("NUL", "rb", stdin);
  writeReportLine(std::string(program) +
                  ": press Enter to close this window (it closes by itself in " +
                  std::to_string(kWaitForEnterMinutes) + " minutes)");
  waitForEnter(static_cast<DWORD>(kWaitForEnterMinutes) * 60 * 1000);
}

}  // namespace common
