// The C runtime's descriptors and the system's error codes, for case files
// on Windows.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/case_io.h"
#include "common/win_utf16.h"

namespace common {

namespace {

constexpr char kHeldText[] = "the file is open in another program; close it there and run again";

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

}  // namespace

// Windows raises no signal for a closed pipe or a large file, and a console
// program always gets its three handles.
void prepareProcess() {}

CaseFileError CaseFileError::of(Step step, std::error_code code) {
  // A read of a range that another program has locked; the C library
  // alone gives it as EACCES.
  if (step == Step::kRead &&
      (code == std::error_code(ERROR_LOCK_VIOLATION, std::system_category()) ||
       code == std::error_code(EACCES, std::generic_category()))) {
    return {step, code, kHeldText};
  }
  return {step, code, errorText(code)};
}

std::string errorText(const std::error_code& error) {
  if (error.category() != std::system_category()) return std::strerror(error.value());
  return systemText(static_cast<DWORD>(error.value()));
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

CaseFile::~CaseFile() {}

std::optional<CaseFileError> CaseFile::open(const std::string& path, Mode mode) {
  mode_ = mode;
  error_.reset();
  const bool forWriting = mode == Mode::kWrite;
  std::FILE* stream = forWriting ? stdout : stdin;
  errno = 0;
  _doserrno = 0;
  // In binary: the reader does text mode's work itself (see TokenReader),
  // and write() ends each line with CR LF itself. The file the stream held
  // is closed first.
  if (std::freopen(path.c_str(), forWriting ? "wb" : "rb", stream) == nullptr) {
    const std::error_code code = lastError();
    return CaseFileError{
        forWriting ? CaseFileError::Step::kOpenForWriting : CaseFileError::Step::kOpenForReading,
        code, openFailureText(path, errno, forWriting)};
  }
  fd_ = _fileno(stream);
  return std::nullopt;
}

// Through the file's handle, so that a write that fails, or takes only part
// of the bytes (a disk that fills mid-file), keeps the system's own code;
// the C runtime's _write turns a short write into EINVAL.
bool CaseFile::write(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + 4);
  for (const char c : bytes) {
    if (c == '\n') text += '\r';
    text += c;
  }
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  std::string_view rest = text;
  while (!rest.empty()) {
    const DWORD chunk = rest.size() < MAXDWORD ? static_cast<DWORD>(rest.size()) : MAXDWORD;
    DWORD written = 0;
    if (!WriteFile(handle, rest.data(), chunk, &written, nullptr)) {
      fail(CaseFileError::Step::kWrite, {static_cast<int>(GetLastError()), std::system_category()});
      return false;
    }
    // A write that takes nothing gives no reason: it counts as an I/O error.
    if (written == 0) {
      fail(CaseFileError::Step::kWrite, std::make_error_code(std::errc::io_error));
      return false;
    }
    rest.remove_prefix(std::min<std::size_t>(written, rest.size()));
  }
  return true;
}

std::size_t CaseFile::read(char* into, std::size_t size) {
  errno = 0;
  _doserrno = 0;
  const std::size_t got = std::fread(into, 1, size, stdin);
  if (got < size && std::ferror(stdin)) {
    fail(CaseFileError::Step::kRead,
         errno != 0 || _doserrno != 0 ? lastError() : std::make_error_code(std::errc::io_error));
  }
  return got;
}

// The stream keeps the file until the next case's open closes it, which on
// Windows reports nothing more: a file server (SMB) reports a failed write
// when the file is written back, which is done and checked here. A device
// (NUL) has nothing to write back.
std::optional<CaseFileError> CaseFile::close() {
  const int fd = fd_;
  fd_ = -1;
  if (error_ || mode_ != Mode::kWrite) return std::nullopt;
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return std::nullopt;
  if (FlushFileBuffers(handle)) return std::nullopt;
  return CaseFileError::of(CaseFileError::Step::kWrite,
                           {static_cast<int>(GetLastError()), std::system_category()});
}

}  // namespace common
