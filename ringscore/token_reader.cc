#include "ringscore/token_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "common/platform/case_io.h"
#include "common/run/memory.h"

namespace ringscore {

namespace {

// Space, tab, line feed, vertical tab, form feed and carriage return, as in
// the classic locale: as a string for strcspn, which finds the end of a
// token, and as a table for the bytes between tokens.
constexpr char kSpaceChars[] = " \t\n\v\f\r";

struct SpaceTable {
  bool space[256] = {};
  constexpr SpaceTable() {
    for (const char c : std::string_view(kSpaceChars)) space[static_cast<unsigned char>(c)] = true;
  }
};
constexpr SpaceTable kSpaces;

bool isSpace(char c) { return kSpaces.space[static_cast<unsigned char>(c)]; }

constexpr char kCtrlZ = '\x1A';

}  // namespace

TokenReader::Source TokenReader::fileSource(common::CaseFile& in) {
  return [&in](char* into, std::size_t size, bool& failed) {
    const std::size_t got = in.read(into, size);
    failed = in.failed();
    return got;
  };
}

// Two bytes more than a block: the space that ends every scan, and a NUL
// that makes the block a C string for strcspn.
TokenReader::TokenReader(Source source, const Options& options)
    : source_(std::move(source)), options_(options), block_(options.blockSize + 2) {}

bool TokenReader::refill() {
  if (done_) return false;
  const std::size_t blockSize = block_.size() - 2;
  bool failed = false;
  blockStart_ += static_cast<std::int64_t>(end_);
  end_ = source_(block_.data(), blockSize, failed);
  pos_ = 0;
  if (end_ < blockSize) {
    done_ = true;
    readFailed_ = failed;
  }
  if (options_.ctrlZEndsInput) cutAtCtrlZ();
  block_[end_] = ' ';
  block_[end_ + 1] = '\0';
  return end_ > 0;
}

void TokenReader::cutAtCtrlZ() {
  const void* found = std::memchr(block_.data(), kCtrlZ, end_);
  if (found == nullptr) return;
  const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - block_.data());
  // Only a line end after it (an editor's last line) hides nothing.
  const auto hidesText = [](const char* bytes, std::size_t size) {
    return std::string_view(bytes, size).find_first_not_of("\r\n") != std::string_view::npos;
  };
  bool more = hidesText(block_.data() + at + 1, end_ - at - 1);
  if (!done_) {  // what follows the block may hide more
    char rest[256];
    bool ignored = false;
    for (std::size_t got; !more && (got = source_(rest, sizeof rest, ignored)) > 0;) {
      more = hidesText(rest, got);
    }
  }
  end_ = at;
  done_ = true;
  readFailed_ = false;  // what failed lay behind the Ctrl-Z, which text mode never reads
  ctrlZCut_ = more;
}

std::string_view TokenReader::head(std::size_t size) {
  if (pos_ == end_ && !refill()) return {};
  return std::string_view(block_.data() + pos_, std::min(size, end_ - pos_));
}

bool TokenReader::skipPrefix(std::string_view prefix) {
  if (pos_ == end_ && !refill()) return false;
  if (std::string_view(block_.data() + pos_, end_ - pos_).substr(0, prefix.size()) != prefix) {
    return false;
  }
  pos_ += prefix.size();
  lineStart_ = blockStart_ + static_cast<std::int64_t>(pos_);
  return true;
}

std::size_t TokenReader::tokenEnd(std::size_t pos) const {
  // The C library scans many bytes at a time; it also stops at a NUL, which
  // in a case file is part of a token.
  for (;;) {
    pos += std::strcspn(block_.data() + pos, kSpaceChars);
    if (block_[pos] != '\0') return pos;
    ++pos;
  }
}

void TokenReader::giveUp() {
  done_ = true;
  pos_ = end_;
  ctrlZCut_ = false;
}

void TokenReader::carryOn(const char* bytes, std::size_t size) {
  const std::size_t needed = carrySize_ + size;
  if (needed > carryCapacity_) {
    const std::size_t capacity = std::min(options_.maxToken, std::max(needed, 2 * carryCapacity_));
    void* grown = std::realloc(carry_.get(), capacity);
    if (grown == nullptr) common::outOfMemory();
    static_cast<void>(carry_.release());  // realloc has freed or kept it
    carry_.reset(static_cast<char*>(grown));
    carryCapacity_ = capacity;
  }
  std::memcpy(carry_.get() + carrySize_, bytes, size);
  carrySize_ = needed;
}

void TokenReader::reachedEnd() {
  if (ctrlZCut_ && ctrlZLine_ == 0) ctrlZLine_ = line_;
}

TokenReader::Next TokenReader::next(std::string_view& token, std::int64_t& line) {
  token = {};
  for (;;) {  // skip whitespace
    if (pos_ == end_ && !refill()) {
      line = line_;
      reachedEnd();
      return readFailed_ ? Next::kReadError : Next::kEnd;
    }
    const char c = block_[pos_];
    if (!isSpace(c)) break;
    // LF, CR LF and a CR alone (old Mac editors) each end one line.
    if (c == '\r' || c == '\n') {
      if (!afterCr_ || c == '\r') ++line_;
      lineStart_ = blockStart_ + static_cast<std::int64_t>(pos_) + 1;
    }
    afterCr_ = c == '\r';
    ++pos_;
  }
  afterCr_ = false;
  line = line_;
  column_ = blockStart_ + static_cast<std::int64_t>(pos_) - lineStart_ + 1;
  const std::size_t start = pos_;
  pos_ = tokenEnd(pos_);
  if (pos_ - start > options_.maxToken) {
    token = std::string_view(block_.data() + start, options_.maxToken);
    giveUp();
    return Next::kTooLong;
  }
  if (pos_ < end_) {  // nearly always: the token lies within the block
    token = std::string_view(block_.data() + start, pos_ - start);
    return Next::kToken;
  }
  // The token reaches the end of the block and may go on in the next ones;
  // the end of the input ends it too.
  carrySize_ = 0;
  try {
    carryOn(block_.data() + start, pos_ - start);
    while (refill()) {
      pos_ = tokenEnd(0);
      if (carrySize_ + pos_ > options_.maxToken) {
        carryOn(block_.data(), options_.maxToken - carrySize_);
        token = carried();
        giveUp();
        return Next::kTooLong;
      }
      carryOn(block_.data(), pos_);
      if (pos_ < end_) break;
    }
  } catch (const std::bad_alloc&) {
    // What was put together so far still shows where the token starts.
    token = carrySize_ > 0 ? carried() : std::string_view(block_.data() + start, pos_ - start);
    giveUp();
    return Next::kNoMemory;
  }
  if (pos_ == end_) {
    reachedEnd();
    if (readFailed_) return Next::kReadError;  // the token may have gone on
  }
  token = carried();
  return Next::kToken;
}

}  // namespace ringscore
