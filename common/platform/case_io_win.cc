// Case files on Windows: each is opened on a handle of its own, looked at,
// and only then put on the standard stream's descriptor; reads and writes
// go through that handle, so that a failure keeps the system's own code.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "common/platform/case_io.h"
#include "common/platform/case_io_shared.h"
#include "common/platform/platform.h"
#include "common/platform/win_utf16.h"

namespace common {

namespace {

using Step = CaseFileError::Step;
using Reason = CaseFileError::Reason;
using Why = CaseFileError::Why;

std::error_code systemCode(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

// A file's identity; none for a folder or anything not on a disk.
std::optional<FileId> idOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
      GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  return FileId{info.dwVolumeSerialNumber,
                (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

// The identity of `path`, opened for nothing but a look: that needs no
// sharing, so it works on a file that another handle holds alone.
std::optional<FileId> idOfName(const std::wstring& path) {
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  const auto id = idOf(handle);
  CloseHandle(handle);
  return id;
}

// The file the reports go to, if it is a file on a disk.
std::optional<FileId> reportsFile() { return idOf(GetStdHandle(STD_ERROR_HANDLE)); }

// Each run locks one byte of each case file it has open, shared to read and
// alone to write: far past any case file's end, so that no program's reads
// or writes of the text ever meet the lock.
constexpr DWORD kRunLockHigh = 0x7FFFFFFF;
constexpr DWORD kRunLockLow = 0xFFFFFFF0;

// Waits while another run holds `handle`'s file, up to `wait`, checking
// every 10 ms. Returns false if it still holds it then. The lock goes with
// the file's last handle. A file system without locks has nothing to wait
// for.
bool outwaitOtherRuns(HANDLE handle, bool forWriting, std::chrono::milliseconds wait) {
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (forWriting ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    OVERLAPPED at = {};
    at.Offset = kRunLockLow;
    at.OffsetHigh = kRunLockHigh;
    if (LockFileEx(handle, flags, 0, 1, 0, &at) || GetLastError() != ERROR_LOCK_VIOLATION) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(10);
  }
}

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

Why openFailure(const std::wstring& wide, DWORD system, bool forWriting) {
  // cmd opens the file of `2> file` for itself alone: the file the reports
  // go to then refuses the open as a file held would.
  if (system == ERROR_SHARING_VIOLATION) {
    const auto reports = reportsFile();
    if (reports && idOfName(wide) == *reports) return {Reason::kReportsFile, ""};
  }
  if (system == ERROR_SHARING_VIOLATION || system == ERROR_LOCK_VIOLATION) {
    return {Reason::kHeld, ""};
  }
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  const bool there = attributes != INVALID_FILE_ATTRIBUTES;
  if (there && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {Reason::kFolder, ""};
  // Read-only keeps a file from being written, never from being read.
  if (forWriting && system == ERROR_ACCESS_DENIED && there &&
      (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return {Reason::kReadOnly, ""};
  }
  // A path too long for Windows reads as one that is not there, though the
  // file (or, for writing, its folder) is.
  if (system == ERROR_FILE_NOT_FOUND || system == ERROR_PATH_NOT_FOUND) {
    const std::wstring full = fullPath(wide);
    const std::wstring needed = forWriting ? full.substr(0, full.find_last_of(L'\\')) : full;
    if (tooLongForWindows(full.size()) && thereBeyondMaxPath(needed)) {
      return {Reason::kPathTooLong, std::to_string(full.size())};
    }
  }
  return {Reason::kSystem, errorText(systemCode(system))};
}

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

}  // namespace

namespace case_io {

CaseFileError errorOf(CaseFileError::Step step, const std::error_code& code) {
  // A range that another program has locked, met reading or writing.
  if (code == systemCode(ERROR_LOCK_VIOLATION)) return {step, {Reason::kHeld, ""}};
  return {step, {Reason::kSystem, errorText(code)}};
}

std::optional<FileId> idOfPath(const std::string& path) { return idOfName(toWide(path)); }

}  // namespace case_io

CaseFile::~CaseFile() {
  if (fd_ >= 0) _close(fd_);
}

std::optional<CaseFileError> CaseFile::open(const std::string& path, Mode mode,
                                            FileLedger& ledger) {
  mode_ = mode;
  const bool forWriting = mode == Mode::kWrite;
  const Step step = forWriting ? Step::kOpenForWriting : Step::kOpenForReading;
  const int target = forWriting ? 1 : 0;
  // Shared as the C runtime's fopen shares a file. Not truncated until what
  // was opened has been looked at. A folder does not open (ERROR_ACCESS_DENIED,
  // named by openFailure).
  const std::wstring wide = toWide(path);
  const auto toRead = forWriting ? ledger.toRead() : std::vector<FileLedger::Named>{};
  const HANDLE handle = CreateFileW(
      wide.c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
      nullptr, forWriting ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD system = GetLastError();
    return CaseFileError{step, openFailure(wide, system, forWriting)};
  }
  const auto refuse = [handle, step](Why why) {
    CloseHandle(handle);
    return CaseFileError{step, std::move(why)};
  };
  // A file on a disk, not a device such as NUL.
  const std::optional<FileId> onDisk = idOf(handle);
  const FileId id = onDisk.value_or(FileId{});
  if (onDisk && reportsFile() == id) return refuse({Reason::kReportsFile, ""});
  if (auto refused = ledger.refusal(id, mode, toRead)) return refuse(std::move(*refused));
  if (onDisk && !outwaitOtherRuns(handle, forWriting, ledger.otherRunWait())) {
    return refuse({Reason::kOtherRun, ""});
  }
  // In binary: the reader does text mode's work itself (see TokenReader),
  // and write() ends each line with CR LF itself.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 _O_BINARY | (forWriting ? _O_WRONLY : _O_RDONLY));
  if (fd < 0) {
    CloseHandle(handle);
    return case_io::errorOf(step, std::make_error_code(std::errc::too_many_files_open));
  }
  const bool moved = fd == target || _dup2(fd, target) == 0;
  if (fd != target) _close(fd);
  if (!moved) {
    return case_io::errorOf(step, std::make_error_code(std::errc::too_many_files_open));
  }
  // Only now, in place, is an old file emptied; a device has nothing to empty.
  if (forWriting && onDisk && !SetEndOfFile(handleOf(target))) {
    const DWORD system = GetLastError();
    _close(target);
    return case_io::errorOf(step, systemCode(system));
  }
  fd_ = target;
  file_ = onDisk.has_value();
  ledger.add(id, path, mode);
  return std::nullopt;
}

bool CaseFile::write(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + 4);
  for (const char c : bytes) {
    if (c == '\n') text += '\r';
    text += c;
  }
  const HANDLE handle = handleOf(fd_);
  std::string_view rest = text;
  while (!rest.empty()) {
    const DWORD chunk = rest.size() < MAXDWORD ? static_cast<DWORD>(rest.size()) : MAXDWORD;
    DWORD written = 0;
    if (!WriteFile(handle, rest.data(), chunk, &written, nullptr)) {
      fail(Step::kWrite, systemCode(GetLastError()));
      return false;
    }
    // A write that takes nothing gives no reason: it counts as an I/O error.
    if (written == 0) {
      fail(Step::kWrite, std::make_error_code(std::errc::io_error));
      return false;
    }
    rest.remove_prefix(std::min<std::size_t>(written, rest.size()));
  }
  return true;
}

std::size_t CaseFile::read(char* into, std::size_t size) {
  const HANDLE handle = handleOf(fd_);
  std::size_t got = 0;
  while (got < size) {
    const DWORD chunk = size - got < MAXDWORD ? static_cast<DWORD>(size - got) : MAXDWORD;
    DWORD n = 0;
    if (!ReadFile(handle, into + got, chunk, &n, nullptr)) {
      const DWORD system = GetLastError();
      // The end of what a pipe or a device gives.
      if (system != ERROR_HANDLE_EOF && system != ERROR_BROKEN_PIPE) {
        fail(Step::kRead, systemCode(system));
      }
      break;
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

// A file server (SMB) reports a failed write when the file is written back,
// which is done and checked here; a device (NUL) has nothing to write back.
std::optional<CaseFileError> CaseFile::close() {
  const int fd = fd_;
  fd_ = -1;
  const HANDLE handle = handleOf(fd);
  if (!failure_ && mode_ == Mode::kWrite && file_ && !FlushFileBuffers(handle)) {
    fail(Step::kWrite, systemCode(GetLastError()));
  }
  if (_close(fd) != 0) {
    fail(mode_ == Mode::kWrite ? Step::kWrite : Step::kRead,
         std::make_error_code(std::errc::io_error));
  }
  return std::exchange(failure_, std::nullopt);
}

}  // namespace common
