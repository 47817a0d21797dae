// Each Windows program carries a version resource, which Explorer shows under
// Properties, Details: the product, a one-line description, the version and
// the copyright; and a manifest.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit_programs.h"

namespace e2e {
namespace {

// The value `name` of the program's version resource, in US English, or ""
// where there is none.
std::string versionValue(const std::string& program, const std::string& name) {
  const std::wstring file = std::filesystem::absolute(program).wstring();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return "";
  std::vector<char> info(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, info.data())) return "";
  char* value = nullptr;
  UINT length = 0;
  const std::string key = "\\StringFileInfo\\040904B0\\" + name;
  if (!VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) ||
      length == 0) {
    return "";
  }
  return std::string(value, length - 1);  // less its NUL
}

TEST(VersionResourceTest, EachProgramNamesProductDescriptionAndVersion) {
  for (const std::string program : kProgramFiles) {
    SCOPED_TRACE(program);
    EXPECT_EQ(versionValue(program, "OriginalFilename"),
              std::filesystem::path(program).filename().string());
    EXPECT_EQ(versionValue(program, "ProductName"), "casekit");
    EXPECT_EQ(versionValue(program, "ProductVersion"), KIT_VERSION);
    EXPECT_EQ(versionValue(program, "FileVersion"), KIT_VERSION);
    EXPECT_NE(versionValue(program, "FileDescription"), "");
    EXPECT_EQ(versionValue(program, "LegalCopyright"), KIT_COPYRIGHT);
  }
}

// The program's manifest (resource 1 of type RT_MANIFEST), or "".
std::string manifest(const std::string& program) {
  const std::wstring file = std::filesystem::absolute(program).wstring();
  const HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return "";
  std::string text;
  if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (const HGLOBAL loaded = LoadResource(module, found)) {
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return text;
}

// Windows opens paths past 260 characters for a program that says it can,
// where the long-path setting is on; and runs it as a program made for it.
TEST(ManifestTest, EachProgramIsLongPathAwareAndNamesTheWindowsItSupports) {
  for (const std::string program : kProgramFiles) {
    SCOPED_TRACE(program);
    const std::string text = manifest(program);
    EXPECT_NE(text.find("<ws2:longPathAware>true</ws2:longPathAware>"), std::string::npos) << text;
    // Windows 10 and 11.
    EXPECT_NE(text.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),
              std::string::npos);
    EXPECT_NE(text.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
  }
}

}  // namespace
}  // namespace e2e
#endif
