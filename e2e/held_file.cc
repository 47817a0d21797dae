/*
 * Opens a file on Windows as another program holding it would, and marks files read-only for
 * tests. The constructor opens or creates the file for reading and writing. kNone shares nothing,
 * kRead shares reading only, and kLockedBytes shares both but then takes an exclusive lock over
 * the whole file. The handle stays open until the destructor, so any open made in between meets
 * that sharing mode or lock.
 */
#include "e2e/held_file.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace fs = std::filesystem;

namespace e2e {

namespace {
DWORD shareModeOf(HeldFile::Sharing sharing) {
  switch (sharing) {
    case HeldFile::Sharing::kNone:
      return 0;
    case HeldFile::Sharing::kRead:
      return FILE_SHARE_READ;
    case HeldFile::Sharing::kLockedBytes:
      break;
  }
  return FILE_SHARE_READ | FILE_SHARE_WRITE;
}
}  // namespace

HeldFile::HeldFile(const fs::path& file, Sharing sharing)
    : file_(file),
      handle_(CreateFileW(file.wstring().c_str(), GENERIC_READ | GENERIC_WRITE,
                          shareModeOf(sharing), nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr)) {
  if (held() && sharing == Sharing::kLockedBytes) {
    OVERLAPPED whole{};
    EXPECT_TRUE(LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                           MAXDWORD, MAXDWORD, &whole));
  }
}

bool HeldFile::readableByOthers() const {
  const HANDLE other =
      CreateFileW(file_.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (other == INVALID_HANDLE_VALUE) return false;
  char byte = 0;
  DWORD got = 0;
  const bool read = ReadFile(other, &byte, 1, &got, nullptr) != 0;
  CloseHandle(other);
  return read;
}

HeldFile::~HeldFile() {
  if (held()) CloseHandle(handle_);
}

bool HeldFile::held() const { return handle_ != INVALID_HANDLE_VALUE; }

bool setReadOnly(const fs::path& file, bool readOnly) {
  EXPECT_TRUE(SetFileAttributesW(file.wstring().c_str(),
                                 readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL))
      << file;
  if (!readOnly) return true;
  // Reports whether the attribute keeps writers out: a write open that still succeeds means it
  // does not, and the result is false.
  const HANDLE probe = CreateFileW(file.wstring().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return true;
  CloseHandle(probe);
  return false;
}

}  // namespace e2e
