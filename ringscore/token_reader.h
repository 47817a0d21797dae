// Reads the whitespace-separated tokens of one file in large blocks, and knows
// the line that each token starts on. What it has read ahead dies with it, so
// a reader for each case file keeps the cases apart.
//
// It takes the file's bytes as they are on disk and does the two things text
// mode would: a CR is whitespace like any other, and where Ctrl-Z ends text
// (Windows) a Ctrl-Z byte ends the input. Doing that here, rather than
// leaving it to the C library, lets it tell when a Ctrl-Z hid the rest of a
// file. It never holds more than one block and one token of at most
// `maxToken` bytes, however large the file; a token the process has no
// memory for is told as such, not thrown.
#ifndef RINGSCORE_TOKEN_READER_H_
#define RINGSCORE_TOKEN_READER_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/case_io.h"

namespace ringscore {

class TokenReader {
 public:
  // Where the bytes come from. Fills `into` with up to `size` bytes and
  // returns how many it gave; fewer than `size` only at the end of the input
  // or on a read error, which it tells by setting `failed`. (Why it failed
  // is the source's to tell: a CaseFile's close() does.)
  using Source = std::function<std::size_t(char* into, std::size_t size, bool& failed)>;

  // A source that reads the case file `in`.
  // REQUIRES: `in` is open for reading and outlives the source.
  static Source fileSource(common::CaseFile& in);

  // The longest token a file's reader holds.
  static constexpr std::size_t kLongestToken = 16 * 1024 * 1024;

  struct Options {
    std::size_t blockSize = 64 * 1024;
    std::size_t maxToken = kLongestToken;  // a longer token is not held
    bool ctrlZEndsInput = false;           // as Windows' text mode reads a file
  };

  enum class Next {
    kToken,      // `token` views the next token
    kEnd,        // the input ended (see ctrlZLine())
    kTooLong,    // the next token is longer than maxToken; `token` views its start
    kNoMemory,   // the next token is more than the process may hold; `token` views its start
    kReadError,  // a read failed; a token it cut short is dropped
  };

  // REQUIRES: options.blockSize > 0 and options.maxToken > 0.
  explicit TokenReader(Source source) : TokenReader(std::move(source), Options{}) {}
  TokenReader(Source source, const Options& options);

  // Up to `size` bytes of what the input goes on with, without reading past
  // them; fewer only where the input is shorter.
  // REQUIRES: next() has not been called, and the prefixes skipped so far
  // and `size` bytes fit in one block together.
  std::string_view head(std::size_t size);

  // If the input goes on with `prefix`, skips it and returns true. The bytes
  // skipped belong to no token and to line 1.
  // REQUIRES: next() has not been called, and the prefixes skipped so far
  // and `prefix` fit in one block together.
  bool skipPrefix(std::string_view prefix);

  // Reads the next token; `token` views it until the next call. `line` is
  // set to the 1-based line the token starts on, or at the end, to the line
  // the input ended on. After anything but kToken the reader gives nothing
  // more.
  Next next(std::string_view& token, std::int64_t& line);

  // The 1-based column of the line at which the last token given starts,
  // counted in bytes; the prefixes skipped are no part of the line.
  std::int64_t column() const { return column_; }

  std::size_t maxToken() const { return options_.maxToken; }

  // Whether a read failed.
  bool readFailed() const { return readFailed_; }

  // The line of a Ctrl-Z that ended the input while bytes followed it, once
  // the reader has got that far; 0 otherwise. A Ctrl-Z that is the input's
  // last byte, or is followed only by line ends, hides nothing.
  std::int64_t ctrlZLine() const { return ctrlZLine_; }

 private:
  // Loads the next block. Returns false when there is nothing more to read.
  bool refill();
  // Ends the block at a Ctrl-Z in it, if there is one.
  void cutAtCtrlZ();
  // The position of the first whitespace byte at or after `pos` in the
  // block; the space after the block stops the scan at its end.
  std::size_t tokenEnd(std::size_t pos) const;
  // Called when the reader has used up the input: a Ctrl-Z cut, if any, has
  // now been met.
  void reachedEnd();
  // Gives nothing more, after a token too long to hold.
  void giveUp();
  // Adds `size` bytes at `bytes` to the token put together in carry_,
  // growing it by doubling but never past maxToken. Throws std::bad_alloc
  // (common::outOfMemory) where the process may hold no more.
  void carryOn(const char* bytes, std::size_t size);
  std::string_view carried() const { return {carry_.get(), carrySize_}; }

  Source source_;
  Options options_;
  std::vector<char> block_;  // a block, a space and a NUL after it
  // A token that spans blocks, put together, in memory grown with realloc:
  // a large block grows in place, so that growing never holds the old and
  // the new copy at once, and the longest token costs its own size.
  std::unique_ptr<char, decltype(&std::free)> carry_{nullptr, &std::free};
  std::size_t carrySize_ = 0;
  std::size_t carryCapacity_ = 0;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::int64_t blockStart_ = 0;  // where in the input the block starts
  std::int64_t lineStart_ = 0;   // where in the input the line starts
  std::int64_t line_ = 1;
  std::int64_t column_ = 0;
  bool afterCr_ = false;  // the last byte read was a CR, so an LF now ends no new line
  bool done_ = false;     // the block holds the last of the input
  bool readFailed_ = false;
  bool ctrlZCut_ = false;       // the input ends at a Ctrl-Z that has bytes after it
  std::int64_t ctrlZLine_ = 0;  // set once the reader gets to that Ctrl-Z
};

}  // namespace ringscore

#endif  // RINGSCORE_TOKEN_READER_H_
