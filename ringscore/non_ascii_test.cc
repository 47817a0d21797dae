#include "ringscore/non_ascii.h"

#include <gtest/gtest.h>

#include <string>

#include "common/messages/problem.h"

namespace ringscore {
namespace {

// The message for a ring string `text` whose fault is `fault`.
std::string said(const std::string& text, const std::string& fault) {
  return "ring string " + common::quoteForMessage(text) + " " + fault;
}

// The first character that is not ASCII, named, at its place in characters.
TEST(NonAsciiFaultTest, NamesTheFirstCharacterThatIsNotAscii) {
  // ASCII text has nothing to name, whatever it holds.
  EXPECT_EQ(nonAsciiFault("R3G3B3"), std::nullopt);
  EXPECT_EQ(nonAsciiFault(std::string("\x00\x7F~", 3)), std::nullopt);
  const struct {
    std::string text;
    std::string fault;
  } rows[] = {
      {"R3\xC2\xA0", "holds a no-break space (U+00A0) at column 3"},
      {"\xE2\x80\xAF", "holds a narrow no-break space (U+202F) at column 1"},
      {"a\xE2\x81\xA0", "holds a word joiner (U+2060) at column 2"},
      {"\xE2\x80\x98\xE2\x80\x99", "holds a left single quotation mark (U+2018) at column 1"},
      {"\xE2\x80\x99", "holds a right single quotation mark (U+2019) at column 1"},
      {"\xE2\x80\x9D", "holds a right double quotation mark (U+201D) at column 1"},
      {"\xE2\x80\x93", "holds an en dash (U+2013) at column 1"},
      {"\xE2\x80\x94", "holds an em dash (U+2014) at column 1"},
      {"\xE2\x88\x92"
       "5",
       "holds a minus sign (U+2212) at column 1"},
      {"\xE3\x80\x80", "holds an ideographic space (U+3000) at column 1"},
      {"\xEF\xBC\x90", "holds a full-width digit 0 (U+FF10) at column 1"},
      {"\xEF\xBC\x99", "holds a full-width digit 9 (U+FF19) at column 1"},
      {"\xEF\xBC\xA1", "holds a full-width letter A (U+FF21) at column 1"},
      {"\xEF\xBC\xBA", "holds a full-width letter Z (U+FF3A) at column 1"},
      {"\xEF\xBD\x81", "holds a full-width letter a (U+FF41) at column 1"},
      {"\xEF\xBD\x9A", "holds a full-width letter z (U+FF5A) at column 1"},
      {"\xEF\xBC\x9A", "holds a full-width character (U+FF1A) at column 1"},
      {"\xEF\xBD\x9B", "holds a character that is not ASCII (U+FF5B) at column 1"},
      {"R\xC3\xA9", "holds a character that is not ASCII (U+00E9) at column 2"},
      {"R3\xFF",
       "holds a byte that is no UTF-8 (\\xFF) at column 3; the file may have been saved as ANSI: "
       "save it as UTF-8"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(nonAsciiFault(row.text).value_or(""), said(row.text, row.fault))
        << testing::PrintToString(row.text);
  }
  // A continuation byte alone is no character either.
  EXPECT_EQ(
      nonAsciiFault("R\x80").value_or(""),
      said("R\x80",
           "holds a byte that is no UTF-8 (\\x80) at column 2; the file may have been saved as "
           "ANSI: save it as UTF-8"));
  // The column of the text's first character counts too.
  EXPECT_EQ(nonAsciiFault("R3\xC2\xA0", 12).value_or(""),
            said("R3\xC2\xA0", "holds a no-break space (U+00A0) at column 14"));
  // In a count, the count's words.
  EXPECT_EQ(nonAsciiFault("1\xC2\xA0", 1, kInCount).value_or(""),
            "count \"1\xC2\xA0\" holds a no-break space (U+00A0) at column 2");
  EXPECT_EQ(nonAsciiFault("1\xD0", 1, kInCount).value_or(""),
            "count \"1\\xD0\" holds a byte that is no UTF-8 (\\xD0) at column 2; the file may have "
            "been saved as ANSI: save it as UTF-8");
}

// An editor's count: a UTF-8 sequence is one column (two beyond U+FFFF), and so is each
// byte that is no UTF-8.
TEST(ColumnCountTest, CountsAsAnEditorShows) {
  EXPECT_EQ(columnCount(""), 0u);
  EXPECT_EQ(columnCount("R3G3"), 4u);
  EXPECT_EQ(columnCount("R3\xC2\xA0G3"), 5u);      // a no-break space
  EXPECT_EQ(columnCount("\xE2\x80\x8B\xD0"), 2u);  // a zero-width space, a byte of ANSI
  EXPECT_EQ(columnCount("\xF0\x9F\x98\x80"), 2u);  // an emoji: two UTF-16 units
  EXPECT_EQ(columnCount("\xF0\x9F\x98"), 3u);      // one cut short: three bytes
}

}  // namespace
}  // namespace ringscore
