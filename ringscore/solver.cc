#include "ringscore/solver.h"

#include <charconv>
#include <functional>
#include <limits>
#include <new>
#include <string_view>

#include "common/cases/case_path.h"
#include "common/messages/catalogue.h"
#include "common/platform/case_io.h"
#include "common/platform/platform.h"
#include "ringscore/count_points.h"
#include "ringscore/look_alike.h"
#include "ringscore/non_ascii.h"

namespace ringscore {

namespace {

namespace msg = common::msg;

// Byte-order marks that Windows editors and shells put at the start of text.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
// Windows PowerShell's -Encoding UTF32; the first starts as UTF-16's does.
constexpr std::string_view kUtf32LeBom("\xFF\xFE\0\0", 4);
constexpr std::string_view kUtf32BeBom("\0\0\xFE\xFF", 4);

// Parses the count token as stream extraction reads a decimal int: an
// optional sign, then digits. Returns the entry that tells what is wrong
// with it as a count a case can have, or none.
std::optional<std::reference_wrapper<const msg::Entry>> parseCount(std::string_view token, int& t) {
  std::string_view digits = token;
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, t);
  // Only digits alone can be out of range: "3000000000x" is no number at all.
  if (ec == std::errc::invalid_argument || ptr != end) return std::cref(msg::kCountNotInteger);
  if (ec == std::errc::result_out_of_range) {
    return std::cref(digits[0] == '-' ? msg::kCountNegative : msg::kCountTooLarge);
  }
  if (t < 0) return std::cref(msg::kCountNegative);
  return std::nullopt;
}

// ASCII text saved as UTF-16 with no byte-order mark: its first bytes are
// characters and NULs in turn.
bool looksLikeUtf16(std::string_view head) {
  if (head.size() < 4) return false;
  const auto isAscii = [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80; };
  const bool littleEndian =
      isAscii(head[0]) && head[1] == '\0' && isAscii(head[2]) && head[3] == '\0';
  const bool bigEndian = head[0] == '\0' && isAscii(head[1]) && head[2] == '\0' && isAscii(head[3]);
  return littleEndian || bigEndian;
}

common::Problem tooLong(const std::string& path, std::int64_t line, const msg::Entry& entry,
                        std::string_view start, std::size_t maxToken) {
  return {path, line, msg::say(entry, {common::quoteForMessage(start), std::to_string(maxToken)})};
}

// A token, or countPoints' copy of it, that the process has no memory for:
// a limit a sandbox sets (ulimit -v), or a machine out of memory.
common::Problem noMemory(const std::string& path, std::int64_t line, const msg::Entry& entry,
                         std::string_view start) {
  return {path, line, msg::say(entry, {common::quoteForMessage(start)})};
}

}  // namespace

void scoreRingCase(TokenReader& reader, common::CaseOutput& scores, const std::string& path,
                   const common::Report& report) {
  if (reader.skipPrefix(kUtf32LeBom) || reader.skipPrefix(kUtf32BeBom)) {
    report({path, 0, msg::say(msg::kUtf32)});
    return;
  }
  if (reader.skipPrefix(kUtf16LeBom) || reader.skipPrefix(kUtf16BeBom) ||
      looksLikeUtf16(reader.head(4))) {
    report({path, 0, msg::say(msg::kUtf16)});
    return;
  }
  // The mark alone spoils no score, but other readers of the file may choke on it.
  if (reader.skipPrefix(kUtf8Bom)) {
    report({path, 1, msg::say(msg::kUtf8Bom)});
  }
  // Told once the reader has stopped, wherever the case ends.
  const auto reportCtrlZ = [&] {
    if (reader.ctrlZLine() != 0) {
      report({path, reader.ctrlZLine(), msg::say(msg::kCtrlZ)});
    }
  };
  std::string_view a;
  std::int64_t line = 0;
  int t = 0;
  switch (reader.next(a, line)) {
    case TokenReader::Next::kToken:
      if (const auto fault = parseCount(a, t)) {
        reportCtrlZ();  // it may be what cut the count short ("-" of "-5")
        // A pasted character says more than the count's form.
        auto message = nonAsciiFault(a, reader.column(), kInCount);
        if (!message) {
          message = msg::say(*fault, {common::quoteForMessage(a),
                                      std::to_string(std::numeric_limits<int>::max())});
        }
        report({path, line, std::move(*message)});
        return;
      }
      break;
    case TokenReader::Next::kEnd:
      reportCtrlZ();
      report({path, 0, msg::say(msg::kCountMissing)});
      return;
    case TokenReader::Next::kTooLong:
      report(tooLong(path, line, msg::kCountTooLong, a, reader.maxToken()));
      return;
    case TokenReader::Next::kNoMemory:
      report(noMemory(path, line, msg::kCountNoMemory, a));
      return;
    case TokenReader::Next::kReadError:
      return;
  }

  int found = 0;
  std::int64_t faults = 0;
  // The reader counts columns in bytes, an editor in characters (UTF-16
  // units): the bytes more than columns of the strings before on the same
  // line. Only a
  // string out of format can hold a character that is not ASCII.
  std::int64_t wideLine = 0;
  std::int64_t wideBytes = 0;
  TokenReader::Next got = TokenReader::Next::kToken;
  for (; found < t && (got = reader.next(a, line)) == TokenReader::Next::kToken; ++found) {
    // countPoints' copy first: a string it cannot hold is told once, as that.
    std::string copy;
    try {
      copy = std::string(a);
    } catch (const std::bad_alloc&) {
      report(noMemory(path, line, msg::kRingNoMemory, a));
      return;
    }
    const std::int64_t column = reader.column() - (line == wideLine ? wideBytes : 0);
    if (const auto fault = ringStringFault(a, column)) {
      if (line != wideLine) {
        wideLine = line;
        wideBytes = 0;
      }
      wideBytes += static_cast<std::int64_t>(a.size() - columnCount(a));
      // A file of bad strings must not push the other cases' reports off
      // the screen.
      if (++faults <= kMaxRingStringReports) {
        report({path, line, std::move(*fault)});
      }
    }
    if (!writeScore(scores, countPoints(std::move(copy)))) return;
  }
  if (faults > kMaxRingStringReports) {
    const std::int64_t more = faults - kMaxRingStringReports;
    report({path, 0, msg::say(msg::kMoreNotShown, {std::to_string(more)}, more)});
  }
  reportCtrlZ();
  // A read can fail after the last ring string was read whole, in the block
  // that held it: the file was still not read as it is, which its source
  // tells.
  if (reader.readFailed()) return;
  if (got == TokenReader::Next::kTooLong) {
    report(tooLong(path, line, msg::kRingTooLong, a, reader.maxToken()));
  } else if (got == TokenReader::Next::kNoMemory) {
    report(noMemory(path, line, msg::kRingNoMemory, a));
  } else if (found < t) {
    report({path, 0, msg::say(msg::kEndedEarly, {std::to_string(t), std::to_string(found)}, t)});
  }
}

void scoreCase(int caseNumber, common::FileLedger& files, const common::Report& report) {
  using Mode = common::CaseFile::Mode;
  const std::string pathone = common::casePath(common::kOutputPrefix, caseNumber);
  const std::string pathon = common::casePath(common::kInputPrefix, caseNumber);
  // The score file is opened first, so an old one never outlives its case.
  common::CaseFile out;
  if (const auto error = out.open(pathone, Mode::kWrite, files)) {
    report({pathone, 0, error->message()});
    return;
  }
  common::CaseOutput scores(&out);
  common::CaseFile in;
  if (const auto error = in.open(pathon, Mode::kRead, files)) {
    report({pathon, 0, lookAlikeHint(pathon, *error).value_or(error->message())});
  } else {
    TokenReader::Options options;
    options.ctrlZEndsInput = common::kCtrlZEndsText;
    TokenReader reader(TokenReader::fileSource(in), options);
    scoreRingCase(reader, scores, pathon, report);
    if (const auto failed = in.close()) report({pathon, 0, failed->message()});
  }
  // Network and FUSE file systems may report a failed write only at the
  // close, even for a score file left empty.
  if (const auto error = out.close()) report({pathone, 0, error->message()});
}

}  // namespace ringscore
