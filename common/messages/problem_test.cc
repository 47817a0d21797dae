#include "common/messages/problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace common {
namespace {

TEST(ProblemTest, FormatsWithAndWithoutLine) {
  EXPECT_EQ(formatProblem("casegen", {"inputs/input03.txt", 0, "a message: why"}),
            "casegen: inputs/input03.txt: a message: why");
  EXPECT_EQ(formatProblem("ringscore", {"inputs/input02.txt", 4, "bad"}),
            "ringscore: inputs/input02.txt:4: bad");
}

TEST(ProblemTest, QuotesCaseTextSafely) {
  EXPECT_EQ(quoteForMessage("R3G"), "\"R3G\"");
  EXPECT_EQ(quoteForMessage(std::string("a\x01\xff", 3)), "\"a\\x01\\xFF\"");
  // Excel's CSV quotes each field; a quote shows as one, escaped.
  EXPECT_EQ(quoteForMessage("\"2\""), "\"\\\"2\\\"\"");
  EXPECT_EQ(quoteForMessage("a\\b"), "\"a\\\\b\"");
  // DEL is a control byte too, and the bytes either side of the printable ones.
  EXPECT_EQ(quoteForMessage("\x1F \x7E\x7F"), "\"\\x1F ~\\x7F\"");
  // A huge token does not flood the terminal; 40 characters are shown whole.
  EXPECT_EQ(quoteForMessage(std::string(1000, 'R')), "\"" + std::string(40, 'R') + "...\"");
  EXPECT_EQ(quoteForMessage(std::string(41, 'R')), "\"" + std::string(40, 'R') + "...\"");
  EXPECT_EQ(quoteForMessage(std::string(40, 'R')), "\"" + std::string(40, 'R') + "\"");
}

// Text pasted from elsewhere shows as it is, but what would be invisible or
// turn the line around shows by its bytes; 40 characters are shown, not
// bytes, and no character is cut in two.
TEST(ProblemTest, QuotesUtf8AsItIsButNotWhatSteersTheLine) {
  EXPECT_EQ(quoteForMessage("R3\xC2\xA0G3"), "\"R3\xC2\xA0G3\"");
  EXPECT_EQ(quoteForMessage("R3\xE2\x80\x8BG3"), "\"R3\\xE2\\x80\\x8BG3\"");  // zero-width space
  EXPECT_EQ(quoteForMessage("\xE2\x80\xAER3"), "\"\\xE2\\x80\\xAER3\"");  // right-to-left override
  EXPECT_EQ(quoteForMessage("\xC2\x9B"), "\"\\xC2\\x9B\"");               // a C1 control
  std::string wide;
  for (int k = 0; k < 41; ++k) wide += "\xEF\xBC\x92";
  EXPECT_EQ(quoteForMessage(wide), "\"" + wide.substr(0, 40 * 3) + "...\"");
}

// The number of characters UTF-8 reading finds in `text`, each byte that is
// no UTF-8 counted as one.
std::size_t charactersIn(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) {
    char32_t code = 0;
    text.remove_prefix(std::max<std::size_t>(utf8Sequence(text, code), 1));
  }
  return count;
}

// The edges of UTF-8 and of the characters shown by their bytes: each
// character is shown as it is (true) or by its bytes, and counts as one
// character, as does each byte that is no UTF-8.
TEST(ProblemTest, ReadsUtf8ToItsEdges) {
  const struct {
    std::string text;
    bool shown;
    std::size_t characters;
  } rows[] = {
      {"\xC2\xA9", true, 1},           // U+00A9, the smallest two-byte one shown
      {"\xC1\xBF", false, 2},          // an overlong U+007F
      {"\xDF\xBF", true, 1},           // U+07FF
      {"\xE0\x9F\xBF", false, 3},      // an overlong U+07FF
      {"\xE0\xA0\x80", true, 1},       // U+0800
      {"\xED\x9F\xBF", true, 1},       // U+D7FF
      {"\xED\xA0\x80", false, 3},      // a surrogate
      {"\xED\xBF\xBF", false, 3},      // the last surrogate
      {"\xEE\x80\x80", true, 1},       // U+E000
      {"\xEF\xBF\xBD", true, 1},       // U+FFFD
      {"\xF0\x8F\xBF\xBF", false, 4},  // an overlong U+FFFF
      {"\xF0\x90\x80\x80", true, 1},   // U+10000
      {"\xF4\x8F\xBF\xBF", true, 1},   // U+10FFFF, the last there is
      {"\xF4\x90\x80\x80", false, 4},  // past it
      {"\xF5\x80\x80\x80", false, 4},
      {"\xF8\x90\x80\x80", false, 4},  // no lead byte at all
      {"\x80", false, 1},              // a continuation byte alone
      {"\xC2", false, 1},              // cut at the end
      {"\xE2\x80", false, 2},
      {"\xC2\x7F", false, 2},  // no continuation byte after the lead
      {"\xC2\xC0", false, 2},
      {"\xC2\x80", false, 1},  // U+0080, the first C1 control
      {"\xC2\x9F", false, 1},  // a C1 control
      {"\xC2\xA0", true, 1},
      {"\xC2\xAC", true, 1},
      {"\xC2\xAD", false, 1},  // a soft hyphen
      {"\xC2\xAE", true, 1},
      {"\xD8\x9C", false, 1},      // U+061C, the Arabic letter mark
      {"\xE1\xA0\x8E", false, 1},  // U+180E
      {"\xE2\x80\x8A", true, 1},   // U+200A
      {"\xE2\x80\x8B", false, 1},  // U+200B, a zero-width space
      {"\xE2\x80\x8F", false, 1},  // U+200F
      {"\xE2\x80\x90", true, 1},   // U+2010
      {"\xE2\x80\xA7", true, 1},   // U+2027
      {"\xE2\x80\xA8", false, 1},  // U+2028, a line separator
      {"\xE2\x80\xAE", false, 1},  // U+202E
      {"\xE2\x80\xAF", true, 1},   // U+202F
      {"\xE2\x81\x9F", true, 1},   // U+205F
      {"\xE2\x81\xA0", false, 1},  // U+2060
      {"\xE2\x81\xAF", false, 1},  // U+206F
      {"\xE2\x81\xB0", true, 1},   // U+2070
      {"\xEF\xBB\xBF", false, 1},  // U+FEFF
      {"\xEF\xBF\xB8", true, 1},   // U+FFF8
      {"\xEF\xBF\xB9", false, 1},  // U+FFF9
      {"\xEF\xBF\xBB", false, 1},  // U+FFFB
      {"\xEF\xBF\xBC", true, 1},   // U+FFFC
  };
  // A sequence cut short where the text ends, though bytes follow in memory.
  const std::string whole = "R\xC2\xA9";
  EXPECT_EQ(quoteForMessage(std::string_view(whole).substr(0, 2)), "\"R\\xC2\"");
  for (const auto& row : rows) {
    std::string bytes;
    for (const char c : row.text) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      bytes += escaped;
    }
    SCOPED_TRACE(bytes);
    EXPECT_EQ(quoteForMessage("R" + row.text), "\"R" + (row.shown ? row.text : bytes) + "\"");
    EXPECT_EQ(charactersIn("R" + row.text), 1 + row.characters);
  }
}

// A file of NUL bytes is said to be one, in a few bytes.
TEST(ProblemTest, QuotesARunOfOneUnprintableByteShortly) {
  EXPECT_EQ(quoteForMessage(std::string(1000, '\0')), "\"\\x00\\x00\\x00...\" (all \\x00 bytes)");
  EXPECT_EQ(quoteForMessage(std::string(4, '\xFF')), "\"\\xFF\\xFF\\xFF...\" (all \\xFF bytes)");
  // Three are shown as they are, and so is a run with anything else in it.
  EXPECT_EQ(quoteForMessage(std::string(3, '\0')), "\"\\x00\\x00\\x00\"");
  EXPECT_EQ(quoteForMessage(std::string("\0\0\0\0x", 5)), "\"\\x00\\x00\\x00\\x00x\"");
}

}  // namespace
}  // namespace common

namespace common {
namespace {

// A folder name reaches the terminal as it is only where it is UTF-8 that
// spells no control character; anything else shows byte by byte as \xNN.
TEST(EscapeControlsTest, PassesUtf8AndEscapesTheRest) {
  struct Row {
    std::string name;
    std::string shown;
  };
  const Row rows[] = {
      {"a\x7F", "a\\x7F"},                                       // DEL
      {"\xC2\x80", "\\xC2\\x80"},                                // U+0080, the first C1 control
      {"\xC2\x9F", "\\xC2\\x9F"},                                // U+009F, the last
      {"\xC2\xA0", "\xC2\xA0"},                                  // U+00A0 is text
      {"\xDF\xBF", "\xDF\xBF"},                                  // U+07FF, the last of two bytes
      {"\xE0\xA0\x80", "\xE0\xA0\x80"},                          // U+0800, the first of three
      {"\xEF\xBF\xBF", "\xEF\xBF\xBF"},                          // U+FFFF, the last of three
      {"\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},                  // U+10000, the first of four
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},                  // U+10FFFF, the last there is
      {"\xC1\xBF", "\\xC1\\xBF"},                                // U+007F spelled long
      {"\xE0\x9F\xBF", "\\xE0\\x9F\\xBF"},                       // U+07FF spelled long
      {"\xF0\x8F\xBF\xBF", "\\xF0\\x8F\\xBF\\xBF"},              // U+FFFF spelled long
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},              // past U+10FFFF
      {"\xF5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},              // no such lead byte
      {"\x80x", "\\x80x"},                                       // a continuation alone
      {"\xE2\x82", "\\xE2\\x82"},                                // cut short
      {"Jos\xC3\xA9 \xE5\xBC\xA0", "Jos\xC3\xA9 \xE5\xBC\xA0"},  // names authors have
      // A right-to-left override would turn the rest of the line round.
      {"ring\xE2\x80\xAEtxt", "ring\\xE2\\x80\\xAEtxt"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(escapeControls(row.name), row.shown) << testing::PrintToString(row.name);
  }
}

}  // namespace
}  // namespace common
