// Every form of report line the programs print, each written once, here: an
// entry with a stable name, its words with typed places, the programs and
// platforms that print it, and, for the few that no test here can make,
// why. The programs put their messages together only with say(); the tests
// match every line the programs print to exactly one entry (the
// message_check tool), so words can change here and nowhere else.
//
// A place in the words is its type in braces, filled in order by say():
//   {path}     a case file or folder as messages spell it
//   {file}     a file or folder name, with no folder before it
//   {folders}  folder names, joined with " and "
//   {program}  the program's name
//   {column}   a 1-based column
//   {count}    a count of things the line is about
//   {number}   any other number
//   {quote}    text from a case file, as quoteForMessage shows it
//   {name}     a character's name, one of kCharacterNames' (or the forms
//              after it)
//   {kind}     the kind of character in a colour place: kColourPlaceKinds
//   {code}     a code point, U+XXXX
//   {byte}     a byte, \xNN
//   {system}   the system's own words for a failure
//   {what}     the words an exception carries
// Where an entry has a plural, say()'s `quantity` picks the form, so no
// message is ever pieced together from singular and plural fragments.
#ifndef COMMON_MESSAGES_CATALOGUE_H_
#define COMMON_MESSAGES_CATALOGUE_H_

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace common {
namespace msg {

enum Programs : unsigned { kCasegen = 1, kRingscore = 2, kBothPrograms = 3 };
enum Platforms : unsigned { kLinux = 1, kWindows = 2, kBothPlatforms = 3 };
// What comes before the words: "PROGRAM: ", "PROGRAM: PATH: " or
// "PROGRAM: PATH:LINE: ".
enum class Where { kProgram, kPath, kPathLine };
// A line of its own, or words that stand in a {system} place of one.
enum class Kind { kLine, kSystemWords };

struct Entry {
  std::string_view name;    // stable: a translation would key on it
  std::string_view words;   // with places
  std::string_view plural;  // the words where the quantity is not 1; "" if one form
  unsigned programs;
  unsigned platforms;
  Where where;
  std::string_view untested = {};  // why no test here prints it; "" when one does
  unsigned untestedOn = kBothPlatforms;  // where that holds
  Kind kind = Kind::kLine;
};

// The words of `entry`, its places filled in order with `values`, in the
// plural form where it has one and `quantity` is not 1. Values beyond the
// entry's places are not used.
// REQUIRES: at least as many values as the entry has places.
std::string say(const Entry& entry, std::initializer_list<std::string_view> values = {},
                std::int64_t quantity = 1);

// ---- Case files: what could not be done, and why.
inline constexpr Entry kOpenForReadingFailed{"open-for-reading-failed",
                                             "cannot open for reading: {system}",
                                             "",
                                             kBothPrograms,
                                             kBothPlatforms,
                                             Where::kPath};
inline constexpr Entry kOpenForWritingFailed{"open-for-writing-failed",
                                             "cannot open for writing: {system}",
                                             "",
                                             kBothPrograms,
                                             kBothPlatforms,
                                             Where::kPath};
inline constexpr Entry kReadFailed{"read-failed", "cannot read: {system}", "",
                                   kRingscore,    kBothPlatforms,          Where::kPath};
inline constexpr Entry kWriteFailed{"write-failed", "cannot write: {system}", "",
                                    kBothPrograms,  kBothPlatforms,           Where::kPath};
inline constexpr Entry kReadSameFile{"read-same-file",
                                     "cannot open for reading: it is the same file as {path}",
                                     "",
                                     kRingscore,
                                     kBothPlatforms,
                                     Where::kPath};
inline constexpr Entry kWriteSameFile{"write-same-file",
                                      "cannot open for writing: it is the same file as {path}",
                                      "",
                                      kBothPrograms,
                                      kBothPlatforms,
                                      Where::kPath};
inline constexpr Entry kReadFolder{"read-folder",
                                   "cannot open for reading: it is a folder, not a file",
                                   "",
                                   kRingscore,
                                   kBothPlatforms,
                                   Where::kPath};
inline constexpr Entry kWriteFolder{"write-folder",
                                    "cannot open for writing: it is a folder, not a file",
                                    "",
                                    kBothPrograms,
                                    kBothPlatforms,
                                    Where::kPath};
inline constexpr Entry kReadNamedPipe{
    "read-named-pipe",
    "cannot open for reading: it is a named pipe (FIFO), not a file",
    "",
    kRingscore,
    kLinux,
    Where::kPath};
inline constexpr Entry kWriteNamedPipe{
    "write-named-pipe",
    "cannot open for writing: it is a named pipe (FIFO), not a file",
    "",
    kBothPrograms,
    kLinux,
    Where::kPath};
inline constexpr Entry kReadSocket{
    "read-socket", "cannot open for reading: it is a socket, not a file", "", kRingscore, kLinux,
    Where::kPath};
inline constexpr Entry kWriteSocket{"write-socket",
                                    "cannot open for writing: it is a socket, not a file",
                                    "",
                                    kBothPrograms,
                                    kLinux,
                                    Where::kPath};
inline constexpr Entry kReadTerminal{"read-terminal",
                                     "cannot open for reading: it is a terminal, not a file",
                                     "",
                                     kRingscore,
                                     kLinux,
                                     Where::kPath};
inline constexpr Entry kWriteTerminal{"write-terminal",
                                      "cannot open for writing: it is a terminal, not a file",
                                      "",
                                      kBothPrograms,
                                      kLinux,
                                      Where::kPath};
inline constexpr Entry kReadReportsFile{
    "read-reports-file",
    "cannot open for reading: it is the file the reports go to (standard error), not a case "
    "file",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kWriteReportsFile{
    "write-reports-file",
    "cannot open for writing: it is the file the reports go to (standard error), not a case "
    "file",
    "",
    kBothPrograms,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kOpenForReadingHeld{
    "open-for-reading-held",
    "cannot open for reading: the file is open in another program; close it there and run again",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath,
    "on Linux only a write lease holds a file against reading, and no test here can take one on "
    "a file that another process opens",
    kLinux};
inline constexpr Entry kOpenForWritingHeld{
    "open-for-writing-held",
    "cannot open for writing: the file is open in another program; close it there and run again",
    "",
    kBothPrograms,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kReadHeld{
    "read-held", "cannot read: the file is open in another program; close it there and run again",
    "",          kRingscore,
    kWindows,    Where::kPath};
inline constexpr Entry kWriteHeld{
    "write-held",
    "cannot write: the file is open in another program; close it there and run again",
    "",
    kBothPrograms,
    kWindows,
    Where::kPath,
    "a range locked while the file is written: wine takes no lock between two programs' writes"};
inline constexpr Entry kReadOtherRun{
    "read-other-run",
    "cannot open for reading: another run is using the file; let it end and run again",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kWriteOtherRun{
    "write-other-run",
    "cannot open for writing: another run is using the file; let it end and run again",
    "",
    kBothPrograms,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kWriteReadOnly{
    "write-read-only",
    "cannot open for writing: the file is read-only; clear Read-only in its Properties and run "
    "again",
    "",
    kBothPrograms,
    kWindows,
    Where::kPath};
inline constexpr Entry kReadPathTooLong{
    "read-path-too-long",
    "cannot open for reading: the path is {number} characters long, longer than Windows allows "
    "({number}); move the exercise folder to a shorter path, or turn on long paths in Windows",
    "",
    kRingscore,
    kWindows,
    Where::kPath};
inline constexpr Entry kWritePathTooLong{
    "write-path-too-long",
    "cannot open for writing: the path is {number} characters long, longer than Windows allows "
    "({number}); move the exercise folder to a shorter path, or turn on long paths in Windows",
    "",
    kBothPrograms,
    kWindows,
    Where::kPath};
// The system's words where Windows has none for its code.
inline constexpr Entry kWindowsError{
    "windows-error",
    "Windows error {number}",
    "",
    kBothPrograms,
    kWindows,
    Where::kPath,
    "an error code Windows has no words for: no test here can make one",
    kWindows,
    Kind::kSystemWords};

// ---- A ring-case file that is missing, and the file the author probably meant.
inline constexpr Entry kMissingShownAs{
    "missing-shown-as",
    "cannot open for reading: {system}; {path} holds {quote}, which Explorer shows as {file}: "
    "rename it {file} (in Explorer, which hides the .txt, type {file})",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kMissingOtherCase{
    "missing-other-case",
    "cannot open for reading: {system}; {path} holds {quote}: rename it {file} (in Explorer, "
    "which hides the .txt, type {file})",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kMissingCsv{
    "missing-csv",
    "cannot open for reading: {system}; {path} holds {quote}: rename it {file} (in Explorer, "
    "show file name extensions first)",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kMissingNoExtension{
    "missing-no-extension",
    "cannot open for reading: {system}; {path} holds {quote}: rename it {file}",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kMissingUnpadded{
    "missing-unpadded",
    "cannot open for reading: {system}; {path} holds {quote}: rename it {file} (in Explorer, "
    "type {file})",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPath};

// ---- What a ring-case file holds.
inline constexpr Entry kUtf32{
    "utf-32",    "is UTF-32 text; save it as ASCII or UTF-8", "", kRingscore, kBothPlatforms,
    Where::kPath};
inline constexpr Entry kUtf16{
    "utf-16",    "is UTF-16 text; save it as ASCII or UTF-8", "", kRingscore, kBothPlatforms,
    Where::kPath};
inline constexpr Entry kUtf8Bom{
    "utf-8-bom",
    "starts with a UTF-8 byte-order mark; scored without it, but save the file as UTF-8 without "
    "a byte-order mark",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kCtrlZ{
    "ctrl-z",
    "a Ctrl-Z byte (0x1A) ends the file here on Windows; the rest of the file is not read",
    "",
    kRingscore,
    kWindows,
    Where::kPathLine};
inline constexpr Entry kCountMissing{
    "count-missing", "the count of ring strings is missing", "", kRingscore, kBothPlatforms,
    Where::kPath};
inline constexpr Entry kCountNotInteger{
    "count-not-integer", "count {quote} is not a decimal integer", "", kRingscore, kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kCountNegative{
    "count-negative", "count {quote} is negative", "", kRingscore, kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kCountTooLarge{
    "count-too-large",
    "count {quote} is larger than {number}, the largest count there can be",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kCountNamed{"count-named",
                                   "count {quote} holds {name} ({code}) at column {column}",
                                   "",
                                   kRingscore,
                                   kBothPlatforms,
                                   Where::kPathLine};
inline constexpr Entry kCountNotUtf8{
    "count-not-utf-8",
    "count {quote} holds a byte that is no UTF-8 ({byte}) at column {column}; the file may have "
    "been saved as ANSI: save it as UTF-8",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kCountTooLong{
    "count-too-long",
    "count {quote} is longer than {number} bytes, too long to hold; the rest of the file is "
    "skipped",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kCountNoMemory{
    "count-no-memory",
    "count {quote} is too long to hold in the memory this run may use; the rest of the file is "
    "skipped",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kRingOddLength{
    "ring-odd-length", "ring string {quote} has an odd length", "", kRingscore, kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kRingRod{
    "ring-rod",
    "ring string {quote} has a rod at column {column} that is not a digit 0 to 9",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kRingColourPlace{
    "ring-colour-place",
    "ring string {quote} has {kind} {quote} at column {column}, where a colour letter belongs",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kRingNamed{"ring-named",
                                  "ring string {quote} holds {name} ({code}) at column {column}",
                                  "",
                                  kRingscore,
                                  kBothPlatforms,
                                  Where::kPathLine};
inline constexpr Entry kRingNotUtf8{
    "ring-not-utf-8",
    "ring string {quote} holds a byte that is no UTF-8 ({byte}) at column {column}; the file may "
    "have been saved as ANSI: save it as UTF-8",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kRingTooLong{
    "ring-too-long",
    "ring string {quote} is longer than {number} bytes, too long to hold; the rest of the file is "
    "skipped",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kRingNoMemory{
    "ring-no-memory",
    "ring string {quote} is too long to hold in the memory this run may use; the rest of the file "
    "is skipped",
    "",
    kRingscore,
    kBothPlatforms,
    Where::kPathLine};
inline constexpr Entry kMoreNotShown{
    "more-not-shown",
    "{count} more ring string has problems that are not shown; they are scored as the ones above",
    "{count} more ring strings have problems that are not shown; they are scored as the ones "
    "above",
    kRingscore,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kEndedEarly{"ended-early",
                                   "expected {count} ring string, found {count}",
                                   "expected {count} ring strings, found {count}",
                                   kRingscore,
                                   kBothPlatforms,
                                   Where::kPath};

// ---- The run.
inline constexpr Entry kRanOut{"ran-out",
                               "the memory this run may use ran out; the case stopped",
                               "",
                               kBothPrograms,
                               kBothPlatforms,
                               Where::kPath};
inline constexpr Entry kCaseStopped{
    "case-stopped", "the case stopped ({what})", "", kBothPrograms, kBothPlatforms, Where::kPath};
inline constexpr Entry kPressEnter{
    "press-enter",
    "press Enter to close this window (it closes by itself in {number} minutes)",
    "",
    kBothPrograms,
    kWindows,
    Where::kProgram};

// ---- The working folder and the folders a program needs.
inline constexpr Entry kFolderDeleted{
    "folder-deleted",
    "the working folder was deleted (or replaced by a new one of the same name); go into it again "
    "(cd \"$PWD\" in a POSIX shell) and run {program} there",
    "",
    kBothPrograms,
    kLinux,
    Where::kProgram};
inline constexpr Entry kFolderUnknown{
    "folder-unknown", "cannot tell which folder this is: {system}", "", kBothPrograms, kLinux,
    Where::kProgram};
inline constexpr Entry kCannotLook{
    "cannot-look", "cannot look in this folder: {system}", "", kBothPrograms, kBothPlatforms,
    Where::kPath};
inline constexpr Entry kFolderIsLinkToNothing{
    "folder-is-link-to-nothing",
    "{file} here is a link to nothing, not a folder; remove it and make the folder {file} here",
    "",
    kBothPrograms,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kFolderIsLinkToFile{
    "folder-is-link-to-file",
    "{file} here is a link to a file, not a folder; remove it and make the folder {file} here",
    "",
    kBothPrograms,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kFolderIsFile{
    "folder-is-file",
    "{file} here is a file, not a folder; rename or remove it and make the folder {file} here",
    "",
    kBothPrograms,
    kBothPlatforms,
    Where::kPath};
inline constexpr Entry kNoFolder{
    "no-folder",
    "no folder {folders} here; make it here if this is the exercise folder, or run {program} in "
    "the exercise folder that holds it",
    "no folders {folders} here; make them here if this is the exercise folder, or run {program} "
    "in the exercise folder that holds them",
    kBothPrograms,
    kLinux,
    Where::kPath};
// On Windows authors copy the program into each exercise folder.
inline constexpr Entry kNoFolderCopy{
    "no-folder-copy",
    "no folder {folders} here; make it here if this is the exercise folder, or run {program} in "
    "the exercise folder that holds it (copy {program} there)",
    "no folders {folders} here; make them here if this is the exercise folder, or run {program} "
    "in the exercise folder that holds them (copy {program} there)",
    kBothPrograms,
    kWindows,
    Where::kPath};

// Every entry, in the order the documents give them.
extern const Entry* const kCatalogue[];
extern const std::size_t kCatalogueSize;

// ---- The closed lists that places take their values from.

// Characters that pasted text brings in place of a space, a quote, a dash,
// by name; any other that is not ASCII is named by one of the forms after.
struct NamedCharacter {
  char32_t code;
  std::string_view name;
};
inline constexpr NamedCharacter kCharacterNames[] = {
    {0x00A0, "a no-break space"},
    {0x202F, "a narrow no-break space"},
    {0x200B, "a zero-width space"},
    {0x2060, "a word joiner"},
    {0xFEFF, "a byte-order mark"},
    {0x2018, "a left single quotation mark"},
    {0x2019, "a right single quotation mark"},
    {0x201C, "a left double quotation mark"},
    {0x201D, "a right double quotation mark"},
    {0x2013, "an en dash"},
    {0x2014, "an em dash"},
    {0x2212, "a minus sign"},
    {0x3000, "an ideographic space"},
};
// Full-width forms, from CJK input methods: the digit or letter follows.
inline constexpr std::string_view kFullWidthDigit = "a full-width digit ";
inline constexpr std::string_view kFullWidthLetter = "a full-width letter ";
inline constexpr std::string_view kFullWidthOther = "a full-width character";
inline constexpr std::string_view kNotAscii = "a character that is not ASCII";

// What a colour place holds instead of a letter.
enum class ColourPlaceKind { kDigit, kPunctuation, kControl };
inline constexpr std::string_view kColourPlaceKinds[] = {"a digit", "a punctuation mark",
                                                         "a control character"};

}  // namespace msg
}  // namespace common

#endif  // COMMON_MESSAGES_CATALOGUE_H_
