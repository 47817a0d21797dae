// Each Windows program carries a version resource, which Explorer shows under
// Properties, Details: the product, a one-line description and the version.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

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
  for (const std::string program : {CASEGEN_EXE, RINGSCORE_EXE}) {
    SCOPED_TRACE(program);
    EXPECT_EQ(versionValue(program, "ProductName"), "casekit");
    EXPECT_EQ(versionValue(program, "ProductVersion"), KIT_VERSION);
    EXPECT_EQ(versionValue(program, "FileVersion"), KIT_VERSION);
    EXPECT_NE(versionValue(program, "FileDescription"), "");
  }
  EXPECT_EQ(versionValue(RINGSCORE_EXE, "OriginalFilename"), "ringscore.exe");
  EXPECT_EQ(versionValue(CASEGEN_EXE, "OriginalFilename"), "casegen.exe");
}

}  // namespace
}  // namespace e2e
#endif
