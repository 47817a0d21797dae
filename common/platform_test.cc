#include "common/platform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace common {
namespace {

#ifdef _WIN32
// Names reach messages in UTF-8, and no name stops one: NTFS allows an
// unpaired surrogate, which shows as a replacement character.
TEST(PathTextTest, SpellsNamesInUtf8) {
  EXPECT_EQ(pathText(std::filesystem::path(L"C:\\Users\\Jos\u00E9\\\u0418\u0432\u0430\u043D")),
            "C:\\Users\\Jos\xC3\xA9\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
  EXPECT_EQ(pathText(std::filesystem::path(std::wstring(L"odd\xD800name"))), "odd\xEF\xBF\xBDname");
}
#endif

}  // namespace
}  // namespace common
