#include "ringscore/count_points.h"

#include <cstdint>
#include <cstring>

#include "common/messages/catalogue.h"
#include "common/messages/problem.h"
#include "ringscore/non_ascii.h"

namespace ringscore {

namespace {

constexpr unsigned kRods = 10;

// The rod of the pair whose rod digit is `c`, or kRods or more when `c` is no
// digit: one unsigned compare tells both apart.
unsigned rodOf(char c) { return static_cast<unsigned char>(c) - unsigned{'0'}; }

// The table each colour character counts in: 'R' 0, 'G' 1, anything else 2.
// Looked up rather than compared: colours come in no order a branch
// predictor could learn.
struct ColourTables {
  unsigned char of[256] = {};
  constexpr ColourTables() {
    for (unsigned char& table : of) table = 2;
    of[static_cast<unsigned char>('R')] = 0;
    of[static_cast<unsigned char>('G')] = 1;
  }
};
constexpr ColourTables kColour;

// The bytes that may stand in each place of a pair: an ASCII letter for a
// colour, a digit for a rod. Non-zero where a byte may not.
struct PlaceTables {
  unsigned char notColour[256] = {};
  unsigned char notRod[256] = {};
  constexpr PlaceTables() {
    for (unsigned c = 0; c < 256; ++c) {
      const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      notColour[c] = letter ? 0 : 1;
      notRod[c] = c >= '0' && c <= '9' ? 0 : 1;
    }
  }
};
constexpr PlaceTables kPlaces;

}  // namespace

int countPoints(std::string rings) {
  // The three tables side by side, so that a colour's table is found by index.
  int tables[3][kRods] = {};
  int(&R)[kRods] = tables[0];
  int(&G)[kRods] = tables[1];
  int(&B)[kRods] = tables[2];
  const char* s = rings.data();
  // A lone last character is no pair, and is never read.
  const std::string::size_type pairsEnd = rings.size() & ~std::string::size_type{1};
  for (std::string::size_type i = 0; i < pairsEnd; i += 2) {
    const unsigned rod = rodOf(s[i + 1]);
    if (rod < kRods) ++tables[kColour.of[static_cast<unsigned char>(s[i])]][rod];
  }
  int count = 0;
  for (unsigned rod = 0; rod < kRods; ++rod) {
    count += (R[rod] > 0) & (G[rod] > 0) & (B[rod] > 0);
  }
  return count;
}

namespace {

// Whether the `size` bytes at `s`, a whole number of pairs, are each an
// ASCII letter where a colour belongs and a digit where a rod does. Eight
// bytes at a time, as one word: each byte is moved by a bound of its place
// so that its top bit tells which side of the bound it lies (no byte
// carries into the next, since an ASCII byte plus the largest move stays
// below 0x100); a byte that is no ASCII has its top bit already.
bool wellFormedPairs(const unsigned char* s, std::size_t size) {
  // Per byte, colour then rod: the case bit folded away from letters, the
  // move that sets the top bit from the first byte of the range on, and the
  // one that sets it past its last.
  static constexpr unsigned char kFold[8] = {0x20, 0, 0x20, 0, 0x20, 0, 0x20, 0};
  static constexpr unsigned char kFrom[8] = {0x80 - 'a', 0x80 - '0', 0x80 - 'a', 0x80 - '0',
                                             0x80 - 'a', 0x80 - '0', 0x80 - 'a', 0x80 - '0'};
  static constexpr unsigned char kPast[8] = {0x80 - 'z' - 1, 0x80 - '9' - 1, 0x80 - 'z' - 1,
                                             0x80 - '9' - 1, 0x80 - 'z' - 1, 0x80 - '9' - 1,
                                             0x80 - 'z' - 1, 0x80 - '9' - 1};
  std::uint64_t fold, from, past;
  std::memcpy(&fold, kFold, 8);  // in the machine's byte order
  std::memcpy(&from, kFrom, 8);
  std::memcpy(&past, kPast, 8);
  constexpr std::uint64_t kTop = 0x8080808080808080u;
  std::uint64_t bad = 0;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, s + i, 8);
    const std::uint64_t folded = word | fold;
    bad |= word | ~(folded + from) | (folded + past);
  }
  if ((bad & kTop) != 0) return false;
  for (; i < size; i += 2) {
    if ((kPlaces.notColour[s[i]] | kPlaces.notRod[s[i + 1]]) != 0) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> ringStringFault(std::string_view rings, std::int64_t column) {
  const auto* s = reinterpret_cast<const unsigned char*>(rings.data());
  // The places are looked for only in a string already out of format,
  // which is rare.
  if (rings.size() % 2 == 0 && wellFormedPairs(s, rings.size())) return std::nullopt;
  // Pasted text's look-alikes and an ANSI file's letters are named: the
  // name says more than the place.
  if (auto named = nonAsciiFault(rings, column)) return named;
  namespace msg = common::msg;
  const std::string quoted = common::quoteForMessage(rings);
  if (rings.size() % 2 != 0) return msg::say(msg::kRingOddLength, {quoted});
  std::size_t i = 0;
  while (kPlaces.notColour[s[i]] == 0 && kPlaces.notRod[s[i + 1]] == 0) i += 2;
  if (kPlaces.notRod[s[i + 1]] != 0 && kPlaces.notColour[s[i]] == 0) ++i;
  const std::string at = std::to_string(column + static_cast<std::int64_t>(i));
  if (i % 2 != 0) return msg::say(msg::kRingRod, {quoted, at});
  const unsigned char c = s[i];
  const auto kind = c >= '0' && c <= '9'     ? msg::ColourPlaceKind::kDigit
                    : (c > 0x20 && c < 0x7F) ? msg::ColourPlaceKind::kPunctuation
                                             : msg::ColourPlaceKind::kControl;
  return msg::say(msg::kRingColourPlace, {quoted, msg::kColourPlaceKinds[static_cast<int>(kind)],
                                          common::quoteForMessage(rings.substr(i, 1)), at});
}

}  // namespace ringscore
