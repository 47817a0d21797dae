#include "ringscore/token_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ringscore/testing/memory_source.h"

namespace ringscore {
namespace {

using Tokens = std::vector<std::pair<std::string, std::int64_t>>;
using Next = TokenReader::Next;

TokenReader::Options blocksOf(std::size_t blockSize, bool ctrlZEndsInput = false) {
  TokenReader::Options options;
  options.blockSize = blockSize;
  options.ctrlZEndsInput = ctrlZEndsInput;
  return options;
}

// Every token the reader gives, with its line, and what ended them.
Tokens readAll(TokenReader& reader, Next* last = nullptr) {
  Tokens tokens;
  std::string_view token;
  std::int64_t line = 0;
  Next got;
  while ((got = reader.next(token, line)) == Next::kToken) {
    tokens.emplace_back(std::string(token), line);
  }
  if (last != nullptr) *last = got;
  return tokens;
}

// Every token of `text` with its line, read in blocks of `blockSize` bytes.
Tokens readFile(const std::string& text, std::size_t blockSize) {
  TokenReader reader(ringscore_testing::memorySource(text), blocksOf(blockSize));
  Next last;
  const Tokens tokens = readAll(reader, &last);
  EXPECT_EQ(last, Next::kEnd);
  EXPECT_FALSE(reader.readFailed());
  return tokens;
}

const std::size_t kBlockSizes[] = {1, 2, 3, 64 * 1024};

TEST(TokenReaderTest, SplitsOnAnyWhitespaceAndCountsLines) {
  const Tokens expected = {{"3", 1}, {"R0G0B0", 2}, {"R5", 2}, {"G9B9R9", 4}};
  for (std::size_t blockSize : kBlockSizes) {
    SCOPED_TRACE(blockSize);
    EXPECT_EQ(readFile("3\nR0G0B0 \t R5\n\v\f\nG9B9R9\n", blockSize), expected);
    EXPECT_EQ(readFile("3\r\nR0G0B0 \t R5\r\n\v\f\r\nG9B9R9\r\n", blockSize), expected);
    // No final newline: the last token runs up to the end of the file.
    EXPECT_EQ(readFile("3\nR0G0B0 \t R5\n\v\f\nG9B9R9", blockSize), expected);
    // A CR alone ends a line, as old Mac editors and Excel's "CSV
    // (Macintosh)" end them, also beside CR LF.
    EXPECT_EQ(readFile("3\rR0G0B0 \t R5\r\v\f\rG9B9R9\r", blockSize), expected);
    EXPECT_EQ(readFile("3\r\nR0G0B0 \t R5\r\v\f\r\nG9B9R9\n", blockSize), expected);
    EXPECT_EQ(readFile("\r\r\n\n3\nR5", blockSize), (Tokens{{"3", 4}, {"R5", 5}}));
  }
}

TEST(TokenReaderTest, NulBytesBelongToTheirToken) {
  const Tokens expected = {{"2", 1}, {std::string("\0R\0G1\0", 6), 2}, {"B1", 3}};
  for (std::size_t blockSize : kBlockSizes) {
    SCOPED_TRACE(blockSize);
    EXPECT_EQ(readFile(std::string("2\n\0R\0G1\0\nB1\n", 12), blockSize), expected);
  }
}

TEST(TokenReaderTest, TokenLongerThanTheBlock) {
  const std::string ring(100000, 'R');
  const Tokens tokens = readFile("1\n" + ring + "\n", 4096);
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[1], std::make_pair(ring, std::int64_t{2}));
}

TEST(TokenReaderTest, EmptyOrBlankInputEndsOnItsLastLine) {
  for (const auto& [text, lastLine] :
       {std::pair<std::string, std::int64_t>{"", 1}, {" \n\n ", 3}}) {
    TokenReader reader(ringscore_testing::memorySource(text), blocksOf(2));
    std::string_view token = "stale";
    std::int64_t line = 0;
    EXPECT_EQ(reader.next(token, line), Next::kEnd);
    EXPECT_EQ(token, "");
    EXPECT_EQ(line, lastLine);
  }
}

TEST(TokenReaderTest, SkipsAPrefixOnlyWhereTheInputStartsWithIt) {
  struct Row {
    std::string text;
    bool skipped;
    Tokens tokens;
  };
  const std::string bom = "\xEF\xBB\xBF";
  const Row rows[] = {
      {bom + "2\nR1\n", true, {{"2", 1}, {"R1", 2}}},
      {bom + "\n2", true, {{"2", 2}}},
      {bom, true, {}},
      {"2 " + bom + "\n", false, {{"2", 1}, {bom, 1}}},  // not at the start: an ordinary token
      {"\xEF\xBB", false, {{"\xEF\xBB", 1}}},            // shorter than the prefix
      {"", false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.text));
    TokenReader reader(ringscore_testing::memorySource(row.text), blocksOf(4));
    EXPECT_EQ(reader.skipPrefix(bom), row.skipped);
    EXPECT_EQ(readAll(reader), row.tokens);
  }
}

// A read that fails drops the token it cut short: the token may have gone on.
TEST(TokenReaderTest, AReadErrorEndsTheTokensWithIt) {
  struct Row {
    std::string text;  // then the read fails
    Tokens tokens;
  };
  const Row rows[] = {
      {"2\nR1G1B1 R2G2", {{"2", 1}, {"R1G1B1", 2}}},
      {"2\nR1G1B1 R2G2B2\n", {{"2", 1}, {"R1G1B1", 2}, {"R2G2B2", 2}}},
      {"2", {}},
      {"", {}},
  };
  for (const Row& row : rows) {
    for (std::size_t blockSize : kBlockSizes) {
      SCOPED_TRACE(testing::PrintToString(row.text) + " in blocks of " + std::to_string(blockSize));
      TokenReader reader(ringscore_testing::memorySource(row.text, true), blocksOf(blockSize));
      Next last;
      EXPECT_EQ(readAll(reader, &last), row.tokens);
      EXPECT_EQ(last, Next::kReadError);
      EXPECT_TRUE(reader.readFailed());
    }
  }
}

TEST(TokenReaderTest, ATokenLongerThanItHoldsIsNotHeld) {
  for (std::size_t blockSize : kBlockSizes) {
    SCOPED_TRACE(blockSize);
    TokenReader::Options options = blocksOf(blockSize);
    options.maxToken = 6;
    TokenReader reader(ringscore_testing::memorySource("2 R1G1B1\nR1G1B1R\nR2\n"), options);
    std::string_view token;
    std::int64_t line = 0;
    ASSERT_EQ(reader.next(token, line), Next::kToken);
    ASSERT_EQ(reader.next(token, line), Next::kToken);
    // The start of the long token, for the report to quote.
    EXPECT_EQ(reader.next(token, line), Next::kTooLong);
    EXPECT_EQ(token, "R1G1B1");
    EXPECT_EQ(line, 2);
    EXPECT_NE(reader.next(token, line), Next::kToken) << "it reads on after the long token";
  }
}

// Where Ctrl-Z ends text, it ends the input; the reader tells where, once it
// gets there, if the Ctrl-Z hid anything.
TEST(TokenReaderTest, ACtrlZEndsTheInputWhereTextModeEndsIt) {
  struct Row {
    std::string text;
    Tokens tokens;
    std::int64_t ctrlZLine;
  };
  const Row rows[] = {
      {"1\nR1G1\x1A"
       "B1\n",
       {{"1", 1}, {"R1G1", 2}},
       2},
      {"2\nR1\n\n\x1A"
       "R2\n",
       {{"2", 1}, {"R1", 2}},
       4},
      {"1\nR1\n\x1A", {{"1", 1}, {"R1", 2}}, 0},         // the last byte hides nothing
      {"1\nR1\x1A\r\n", {{"1", 1}, {"R1", 2}}, 0},       // nor does a last line end after it
      {"1\nR1\x1A\r\n\r\nx", {{"1", 1}, {"R1", 2}}, 2},  // but text after that does
      {"1\nR1\n\x1A\x1A", {{"1", 1}, {"R1", 2}}, 3},     // but a Ctrl-Z after it does
      {"\x1A"
       "1\nR1\n",
       {},
       1},
  };
  for (const Row& row : rows) {
    for (std::size_t blockSize : kBlockSizes) {
      SCOPED_TRACE(testing::PrintToString(row.text) + " in blocks of " + std::to_string(blockSize));
      TokenReader reader(ringscore_testing::memorySource(row.text), blocksOf(blockSize, true));
      EXPECT_EQ(readAll(reader), row.tokens);
      EXPECT_EQ(reader.ctrlZLine(), row.ctrlZLine);
      EXPECT_FALSE(reader.readFailed());
    }
  }
  // Elsewhere it is a byte like any other.
  TokenReader reader(ringscore_testing::memorySource("1\nR1G1\x1A"
                                                     "B1\n"),
                     blocksOf(3, false));
  EXPECT_EQ(readAll(reader), (Tokens{{"1", 1},
                                     {"R1G1\x1A"
                                      "B1",
                                      2}}));
  EXPECT_EQ(reader.ctrlZLine(), 0);
}

TEST(TokenReaderTest, ACtrlZNotReachedIsNotTold) {
  TokenReader reader(ringscore_testing::memorySource("1 R1G1B1\n\x1A"
                                                     "R2\n"),
                     blocksOf(64, true));
  std::string_view token;
  std::int64_t line = 0;
  ASSERT_EQ(reader.next(token, line), Next::kToken);
  ASSERT_EQ(reader.next(token, line), Next::kToken);
  EXPECT_EQ(reader.ctrlZLine(), 0);
  EXPECT_EQ(reader.next(token, line), Next::kEnd);
  EXPECT_EQ(reader.ctrlZLine(), 2);
}

}  // namespace
}  // namespace ringscore
