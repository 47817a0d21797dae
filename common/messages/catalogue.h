// Every form of report line the programs print, each written once, here: an
// entry with a stable name, its words with typed places, the programs and
// platforms that print it, what the documents give of it (an example line,
// and what it means and what to do), and, for the few that no test here can
// make, why. The programs put their messages together only with say(); the
// tests match every line the programs print to exactly one entry (the
// message_check tool), and tools/make_docs.sh writes the documents' lists
// from the entries, so words change here and nowhere else.
//
// A place in the words is its type in braces, filled in order by say():
//   {path}     a case file or folder as messages spell it
//   {file}     a file or folder name, with no folder before it
//   {folders}  folder names, joined with " and "
//   {program}  the program's name
//   {line}     a 1-based line, after a path (Where::kPathLine)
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
#include <iterator>
#include <string>
#include <string_view>

namespace common {
namespace msg {

// Bit flags: kBothPrograms is kCasegen | kRingscore, so a bitwise and with either program's bit
// matches the entries both programs print.
enum Programs : unsigned { kCasegen = 1, kRingscore = 2, kBothPrograms = 3 };
// The programs by the names their lines start with.
struct ProgramName {
  std::string_view name;
  Programs bit;
};
// Each program's name paired with its bit; programBit compares names exactly, so capitals or a
// trailing space match nothing.
inline constexpr ProgramName kProgramNames[] = {{"casegen", kCasegen}, {"ringscore", kRingscore}};

// The bit of the program named `name`; 0 for a name the catalogue does not know.
constexpr unsigned programBit(std::string_view name) {
  // A linear scan that also runs at compile time. An unknown name gives 0, and a bitwise and with
  // 0 matches no entry's programs.
  for (const ProgramName& program : kProgramNames) {
    if (program.name == name) return program.bit;
  }
  return 0;
}

// Bit flags like Programs: kBothPlatforms is kLinux | kWindows, and entries such as
// kWriteNamedPipe carry kLinux alone.
enum Platforms : unsigned { kLinux = 1, kWindows = 2, kBothPlatforms = 3 };
// What comes before the words: "PROGRAM: ", "PROGRAM: PATH: " or
// "PROGRAM: PATH:LINE: ".
enum class Where { kProgram, kPath, kPathLine };
// A line of its own, or words that stand in a {system} place of one.
enum class Kind { kLine, kSystemWords };

// One form of report line. Built as a chain (kEntry = Entry(...).means(...)),
// so each field is named where it is set.
struct Entry {
  std::string_view name;  // stable: a translation would key on it
  // Programs bits: the programs that may print this form of line.
  unsigned programs;
  // Platforms bits: where this form is printed. A Windows-only entry gives its examples through
  // egOnWindows and leaves `examples` empty.
  unsigned platforms;
  // Names the prefix only. say() returns the words alone, so the caller must add the program, path
  // and line this value calls for.
  Where where;
  std::string_view words;        // with places
  std::string_view plural = {};  // the words where the quantity is not 1; "" if one form
  // kSystemWords marks words that fill another entry's {system} place rather than stand as a line;
  // kWindowsError is one.
  Kind kind = Kind::kLine;
  std::string_view untested = {};        // why no test here prints it; "" when one does
  // Only read together with a non-empty `untested`. kReadSameFile sets kWindows here, because its
  // Linux form is printed by a test.
  unsigned untestedOn = kBothPlatforms;  // where that holds
  // What the documents give: whole example lines, one a program at most
  // (Linux's; a Windows-only entry's are Windows'), what the line means and
  // what to do; and Windows' own where they differ (an example left out
  // there is Linux's with each '/' a '\'). `text` marks words as typed or
  // printed.
  std::string_view examples[2] = {};
  // Empty until means() sets it; it serves Windows too unless windowsMeaning is set.
  std::string_view meaning = {};
  // Filled by egOnWindows, first free slot first, the same way eg fills `examples`.
  std::string_view windowsExamples[2] = {};
  std::string_view windowsMeaning = {};

  // Takes only the five fields every entry needs; the rest keep their defaults until a call in the
  // chain sets them.
  constexpr Entry(std::string_view id, unsigned by, unsigned on, Where at, std::string_view said)
      : name(id), programs(by), platforms(on), where(at), words(said) {}

  // A copy with `field` set to `value`.
  template <typename T>
  constexpr Entry with(T Entry::*field, T value) const {
    // Works on a copy, so each call in a chain returns a new Entry and the constexpr entries are
    // built with no mutation. T is deduced from both the member pointer and the value, so they
    // must agree: a string literal would deduce const char* against std::string_view and fail,
    // which is why the named setters take std::string_view.
    Entry e = *this;
    e.*field = value;
    return e;
  }
  // A copy with `line` in the first free place of `lines`.
  constexpr Entry added(std::string_view (Entry::*lines)[2], std::string_view line) const {
    // Writes slot 0 when it is empty and slot 1 otherwise, so a third call also writes slot 1 and
    // replaces the second line.
    Entry e = *this;
    (e.*lines)[(e.*lines)[0].empty() ? 0 : 1] = line;
    return e;
  }

  // The plural must hold the same places in the same order as `words`, because say() fills either
  // form from one list of values; kEndedEarly's two {count} places stand in both.
  constexpr Entry many(std::string_view said) const { return with(&Entry::plural, said); }
  constexpr Entry eg(std::string_view line) const { return added(&Entry::examples, line); }
  // Sets rather than adds, so a second means() in a chain replaces the first.
  constexpr Entry means(std::string_view text) const { return with(&Entry::meaning, text); }
  constexpr Entry egOnWindows(std::string_view line) const {
    return added(&Entry::windowsExamples, line);
  }
  // Left unset, `meaning` is given for Windows as well.
  constexpr Entry meansOnWindows(std::string_view text) const {
    return with(&Entry::windowsMeaning, text);
  }
  // Sets two fields in one step. `on` names where the reason holds, not where the entry is
  // printed.
  constexpr Entry untestedBecause(std::string_view why, unsigned on = kBothPlatforms) const {
    return with(&Entry::untested, why).with(&Entry::untestedOn, on);
  }
  // For words that fill another entry's {system} place rather than form a line of their own.
  constexpr Entry systemWords() const { return with(&Entry::kind, Kind::kSystemWords); }
};

// The words of `entry`, its places filled in order with `values`, in the
// plural form where it has one and `quantity` is not 1. Values beyond the
// entry's places are not used.
// REQUIRES: at least as many values as the entry has places.
std::string say(const Entry& entry, std::initializer_list<std::string_view> values = {},
                std::int64_t quantity = 1);

// ---- Case files: what could not be done, and why.
inline constexpr Entry kOpenForWritingFailed =
    Entry("open-for-writing-failed", kBothPrograms, kBothPlatforms, Where::kPath,
          "cannot open for writing: {system}")
        .eg("casegen: inputs/input03.txt: cannot open for writing: No such file or directory")
        .eg("ringscore: outputs/output02.txt: cannot open for writing: Permission denied")
        .means(
            "the case file cannot be created or opened, in the system's words (here its "
            "folder is missing); the case is skipped")
        .egOnWindows(
            "casegen: inputs\\input03.txt: cannot open for writing: The system cannot "
            "find the path specified")
        .egOnWindows("ringscore: outputs\\output02.txt: cannot open for writing: Access is denied")
        .meansOnWindows(
            "the case file cannot be created or opened, in Windows' words, in the "
            "language Windows is set to (here the folder `inputs` is missing); the "
            "case is skipped");
// Printed by ringscore only. Its one {system} place takes the system's words, or kWindowsError's
// words where Windows has none.
inline constexpr Entry kOpenForReadingFailed =
    Entry("open-for-reading-failed", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: {system}")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: No such file or directory")
        .means(
            "the ring-case file is missing or cannot be opened, in the system's words; its "
            "score file is left empty")
        .egOnWindows(
            "ringscore: inputs\\input02.txt: cannot open for reading: The system cannot "
            "find the file specified")
        .meansOnWindows(
            "the ring-case file is missing or cannot be opened, in Windows' words; "
            "its score file is left empty");
// Where::kPath, not kPathLine: a failed read is told against the whole file, with no line.
inline constexpr Entry kReadFailed =
    Entry("read-failed", kRingscore, kBothPlatforms, Where::kPath, "cannot read: {system}")
        .eg("ringscore: inputs/input02.txt: cannot read: Input/output error")
        .means(
            "reading the ring-case file failed, also after the last ring string it needed or "
            "at its close (a network file system may report an error there); the scores "
            "written before stay")
        .egOnWindows(
            "ringscore: inputs\\input02.txt: cannot read: The request could not be "
            "performed because of an I/O device error")
        .meansOnWindows("reading the ring-case file failed; the scores written before stay");
// One form serves casegen writing inputs and ringscore writing outputs; its two examples, one from
// each, fill both slots of `examples`.
inline constexpr Entry kWriteFailed =
    Entry("write-failed", kBothPrograms, kBothPlatforms, Where::kPath, "cannot write: {system}")
        .eg("casegen: inputs/input03.txt: cannot write: No space left on device")
        .eg("ringscore: outputs/output02.txt: cannot write: No space left on device")
        .means(
            "writing the case file failed, part way or at its close: `Disk quota exceeded` "
            "from a network home folder over its quota comes only then; `File too large` past "
            "a file-size limit (`ulimit -f`, a grading sandbox). The rest of that case is "
            "skipped, and the later cases are still done")
        .egOnWindows(
            "casegen: inputs\\input03.txt: cannot write: There is not enough space on "
            "the disk")
        .egOnWindows(
            "ringscore: outputs\\output02.txt: cannot write: There is not enough space "
            "on the disk")
        .meansOnWindows(
            "the disk filled, before the file or part way through it; a network "
            "folder over its quota may say so only when the file is closed. The "
            "rest of that case is skipped, and the later cases are still done");
// Its one {path} place is the other file, spelled as messages spell case paths. The case's own
// path comes before the words through Where::kPath.
inline constexpr Entry kWriteSameFile =
    Entry("write-same-file", kBothPrograms, kBothPlatforms, Where::kPath,
          "cannot open for writing: it is the same file as {path}")
        .eg("casegen: inputs/input02.txt: cannot open for writing: it is the same file as "
            "inputs/input01.txt")
        .eg("ringscore: outputs/output01.txt: cannot open for writing: it is the same file as "
            "inputs/input02.txt")
        .means(
            "the case file is another name (a hard or a symbolic link, even one made while "
            "the run goes on) of a file the run reads, or of one it wrote before; nothing is "
            "written and the case is skipped. A file that a share cannot tell apart from "
            "others (some network and virtual-machine shares) is held against none");
// untestedOn is kWindows: a test prints the Linux form, and none prints the Windows form. Its
// Windows meaning leaves out the /dev/stdout link that only Linux has.
inline constexpr Entry kReadSameFile =
    Entry("read-same-file", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: it is the same file as {path}")
        .eg("ringscore: inputs/input03.txt: cannot open for reading: it is the same file as "
            "outputs/output02.txt")
        .means(
            "the ring-case file leads, by a link, to a score file this run wrote (on Linux "
            "also a link to `/dev/stdout`, its own case's score file); it is not read, and "
            "its score file is left empty")
        .untestedBecause(
            "only a link that dangles until an earlier case makes its target, or one made "
            "while the run goes on, leads there, and the tests here make no "
            "symbolic links on Windows",
            kWindows)
        .meansOnWindows(
            "the ring-case file leads, by a link, to a score file this run wrote; it is not "
            "read, and its score file is left empty");
// No places, so say(kWriteFolder) with no values returns the words as they stand.
inline constexpr Entry kWriteFolder =
    Entry("write-folder", kBothPrograms, kBothPlatforms, Where::kPath,
          "cannot open for writing: it is a folder, not a file")
        .eg("casegen: inputs/input03.txt: cannot open for writing: it is a folder, not a file")
        .eg("ringscore: outputs/output02.txt: cannot open for writing: it is a folder, not a "
            "file")
        .means("a folder has the case file's name; the case is skipped");
// The reading counterpart of kWriteFolder. Like every read entry here, it lists ringscore alone.
inline constexpr Entry kReadFolder =
    Entry("read-folder", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: it is a folder, not a file")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: it is a folder, not a file")
        .means(
            "a folder has the ring-case file's name; the case is skipped, and its score file "
            "is left empty");
// Linux alone in platforms, and it sets neither a Windows example nor a Windows meaning.
inline constexpr Entry kWriteNamedPipe =
    Entry("write-named-pipe", kBothPrograms, kLinux, Where::kPath,
          "cannot open for writing: it is a named pipe (FIFO), not a file")
        .eg("casegen: inputs/input03.txt: cannot open for writing: it is a named pipe (FIFO), not "
            "a file")
        .eg("ringscore: outputs/output04.txt: cannot open for writing: it is a named pipe (FIFO), "
            "not a file")
        .means(
            "the case is skipped rather than wait for good for a program at the other end, "
            "even where a script swaps the file for a pipe during the run. A pipe swapped away "
            "again before it could be seen is told in the system's words (`No such device or "
            "address`)");
// Its meaning points back to kWriteNamedPipe ("as for a score file"), so the two stay next to each
// other in kCatalogue's order.
inline constexpr Entry kReadNamedPipe =
    Entry("read-named-pipe", kRingscore, kLinux, Where::kPath,
          "cannot open for reading: it is a named pipe (FIFO), not a file")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: it is a named pipe (FIFO), "
            "not a file")
        .means("as for a score file: the case is skipped, and its score file is left empty");
// Like the pipe entries: Linux only, with no places.
inline constexpr Entry kWriteSocket =
    Entry("write-socket", kBothPrograms, kLinux, Where::kPath,
          "cannot open for writing: it is a socket, not a file")
        .eg("ringscore: outputs/output04.txt: cannot open for writing: it is a socket, not a "
            "file")
        .eg("casegen: inputs/input04.txt: cannot open for writing: it is a socket, not a file")
        .means("the case file is a socket; the case is skipped");
// The reading counterpart of kWriteSocket, printed by ringscore only.
inline constexpr Entry kReadSocket =
    Entry("read-socket", kRingscore, kLinux, Where::kPath,
          "cannot open for reading: it is a socket, not a file")
        .eg("ringscore: inputs/input03.txt: cannot open for reading: it is a socket, not a file")
        .means("the ring-case file is a socket; the case is skipped");
// Linux only, with fixed words and no places.
inline constexpr Entry kWriteTerminal =
    Entry("write-terminal", kBothPrograms, kLinux, Where::kPath,
          "cannot open for writing: it is a terminal, not a file")
        .eg("ringscore: outputs/output02.txt: cannot open for writing: it is a terminal, not a "
            "file")
        .eg("casegen: inputs/input02.txt: cannot open for writing: it is a terminal, not a file")
        .means(
            "the case file leads to a terminal, which would show the lines and keep none; "
            "the case is skipped");
// The reading side of kWriteTerminal; ringscore only, Linux only, no places.
inline constexpr Entry kReadTerminal =
    Entry("read-terminal", kRingscore, kLinux, Where::kPath,
          "cannot open for reading: it is a terminal, not a file")
        .eg("ringscore: inputs/input04.txt: cannot open for reading: it is a terminal, not a file")
        .means(
            "the ring-case file leads to a terminal, which would wait for typing; the case is "
            "skipped");
// Printed on both platforms, but only the meaning differs on Windows, so its Windows examples are
// the Linux ones with each '/' turned into a '\'.
inline constexpr Entry kWriteReportsFile =
    Entry("write-reports-file", kBothPrograms, kBothPlatforms, Where::kPath,
          "cannot open for writing: it is the file the reports go to (standard error), not a "
          "case file")
        .eg("casegen: inputs/input03.txt: cannot open for writing: it is the file the reports go "
            "to (standard error), not a case file")
        .eg("ringscore: outputs/output02.txt: cannot open for writing: it is the file the reports "
            "go to (standard error), not a case file")
        .means(
            "the case file is the file standard error was sent to (`2> log.txt`) under "
            "another name, or a link to `/dev/stderr`, also while standard error is a pipe; "
            "the case is skipped, and the reports are not written over")
        .meansOnWindows(
            "the reports were sent to the case file (`2> inputs\\input03.txt` in "
            "cmd); the case is skipped, and the reports are not written over");
// No places: unlike kReadSameFile, the refusal names no other file.
inline constexpr Entry kReadReportsFile =
    Entry("read-reports-file", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: it is the file the reports go to (standard error), not a "
          "case file")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: it is the file the reports "
            "go to (standard error), not a case file")
        .means(
            "the ring-case file is where the reports go; it is not read as a case, and its "
            "score file is left empty. Standard error opened only for reading (`2< file`) "
            "takes no reports, so that file is read as a case")
        .meansOnWindows(
            "the reports were sent to the ring-case file (`2> inputs\\input02.txt` in cmd); "
            "it is not read as a case, and its score file is left empty");
// One set of words with two meanings: on Linux a lease that was not given back in time, on Windows
// a file another program holds.
inline constexpr Entry kOpenForWritingHeld =
    Entry("open-for-writing-held", kBothPrograms, kBothPlatforms, Where::kPath,
          "cannot open for writing: the file is open in another program; close it there and run "
          "again")
        .eg("ringscore: outputs/output02.txt: cannot open for writing: the file is open in another "
            "program; close it there and run again")
        .eg("casegen: inputs/input02.txt: cannot open for writing: the file is open in another "
            "program; close it there and run again")
        .means(
            "a lease on the file (an NFS server's delegation, a Samba oplock) was not given "
            "back within the system's lease-break time (45 s by default), which the program "
            "waits, as any program's open would; the case is skipped")
        .meansOnWindows(
            "another program holds the file: Excel holds every file it shows. Close "
            "it there; the case is skipped");
// untestedOn is kLinux here, so a test prints the Windows form, the reverse of kReadSameFile.
inline constexpr Entry kOpenForReadingHeld =
    Entry("open-for-reading-held", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: the file is open in another program; close it there and run "
          "again")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: the file is open in another "
            "program; close it there and run again")
        .means(
            "a lease that keeps others from reading the file was not given back in time; the "
            "case is skipped, and its score file is left empty")
        .meansOnWindows(
            "another program holds the ring-case file and lets no one read it; the "
            "case is skipped, and its score file is left empty")
        .untestedBecause(
            "on Linux only a write lease holds a file against reading, and no test "
            "here can take one on a file that another process opens",
            kLinux);
// Windows only, so its one example goes through egOnWindows and `examples` stays empty. It sets no
// windowsMeaning, so means() gives the meaning there.
inline constexpr Entry kReadHeld =
    Entry("read-held", kRingscore, kWindows, Where::kPath,
          "cannot read: the file is open in another program; close it there and run again")
        .egOnWindows(
            "ringscore: inputs\\input02.txt: cannot read: the file is open in another "
            "program; close it there and run again")
        .means(
            "another program has locked the bytes of the ring-case file; the scores written "
            "before stay");
// Built like kReadHeld but for writing: both programs, Windows only, no places.
inline constexpr Entry kWriteHeld =
    Entry("write-held", kBothPrograms, kWindows, Where::kPath,
          "cannot write: the file is open in another program; close it there and run again")
        .egOnWindows(
            "casegen: inputs\\input03.txt: cannot write: the file is open in another "
            "program; close it there and run again")
        .means(
            "another program has locked the bytes of the case file while it was written; the "
            "rest of that case is skipped");
// Its words differ from the "held" entries', so the line tells another run of these programs apart
// from some other program holding the file.
inline constexpr Entry kWriteOtherRun =
    Entry("write-other-run", kBothPrograms, kBothPlatforms, Where::kPath,
          "cannot open for writing: another run is using the file; let it end and run again")
        .eg("ringscore: outputs/output02.txt: cannot open for writing: another run is using the "
            "file; let it end and run again")
        .eg("casegen: inputs/input02.txt: cannot open for writing: another run is using the file; "
            "let it end and run again")
        .means(
            "another run of casegen or ringscore (a second double-click, a second terminal) "
            "held the case file for over a minute. A run waits while another holds one of its "
            "files, so two runs in one folder never write into each other's files; the case "
            "is skipped");
// Printed by ringscore only; the meaning names a casegen run as the one writing the file.
inline constexpr Entry kReadOtherRun =
    Entry("read-other-run", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: another run is using the file; let it end and run again")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: another run is using the "
            "file; let it end and run again")
        .means(
            "a casegen run was writing the ring-case file for over a minute; the case is "
            "skipped, and its score file is left empty");
// Windows only and untested on Windows, so no test here prints it anywhere.
inline constexpr Entry kWriteReadOnly =
    Entry("write-read-only", kBothPrograms, kWindows, Where::kPath,
          "cannot open for writing: the file is read-only; clear Read-only in its Properties and "
          "run again")
        .egOnWindows(
            "ringscore: outputs\\output02.txt: cannot open for writing: the file is "
            "read-only; clear Read-only in its Properties and run again")
        .means("the case file is marked read-only; the case is skipped")
        .untestedBecause("wine writes a file marked read-only", kWindows);
// Two {number} places, filled in order with the path's length and then the limit:
// say(kWritePathTooLong, {"300", "259"}) gives the example's words.
inline constexpr Entry kWritePathTooLong =
    Entry("write-path-too-long", kBothPrograms, kWindows, Where::kPath,
          "cannot open for writing: the path is {number} characters long, longer than Windows "
          "allows ({number}); move the exercise folder to a shorter path, or turn on long paths "
          "in Windows")
        .egOnWindows(
            "casegen: inputs\\input03.txt: cannot open for writing: the path is 300 "
            "characters long, longer than Windows allows (259); move the exercise folder "
            "to a shorter path, or turn on long paths in Windows")
        .means(
            "the exercise folder lies so deep that a case path passes 259 characters, and "
            "Windows' long-path setting is off (the programs use long paths where it is on)");
// The same two {number} places as kWritePathTooLong, length first and limit second.
inline constexpr Entry kReadPathTooLong =
    Entry("read-path-too-long", kRingscore, kWindows, Where::kPath,
          "cannot open for reading: the path is {number} characters long, longer than Windows "
          "allows ({number}); move the exercise folder to a shorter path, or turn on long paths "
          "in Windows")
        .egOnWindows(
            "ringscore: inputs\\input02.txt: cannot open for reading: the path is 300 "
            "characters long, longer than Windows allows (259); move the exercise folder "
            "to a shorter path, or turn on long paths in Windows")
        .means("as for writing: the ring-case file's path is too long while long paths are off");
// The system's words where Windows has none for its code.
inline constexpr Entry kWindowsError =
    Entry("windows-error", kBothPrograms, kWindows, Where::kPath, "Windows error {number}")
        .systemWords()
        .egOnWindows("ringscore: inputs\\input02.txt: cannot read: Windows error 536936447")
        .means(
            "stands for the system's words where Windows has none for what went wrong: the "
            "number is Windows' error code");

// ---- A ring-case file that is missing, and the file the author probably meant.
inline constexpr Entry kMissingShownAs =
    Entry("missing-shown-as", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: {system}; {path} holds {quote}, which Explorer shows as "
          "{file}: rename it {file} (in Explorer, which hides the .txt, type {file})")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: No such file or directory; "
            "inputs holds \"input02.txt.txt\", which Explorer shows as input02.txt: rename it "
            "input02.txt (in Explorer, which hides the .txt, type input02)")
        .means(
            "Explorer hides a known extension, so a file renamed `input02.txt` there is "
            "`input02.txt.txt`; typed in Explorer, `input02` keeps the hidden `.txt`. Only a "
            "file is offered, never a folder or a link to nothing")
        .egOnWindows(
            "ringscore: inputs\\input02.txt: cannot open for reading: The system cannot "
            "find the file specified; inputs holds \"input02.txt.txt\", which Explorer "
            "shows as input02.txt: rename it input02.txt (in Explorer, which hides the "
            ".txt, type input02)")
        .meansOnWindows(
            "Explorer hides a known extension, so a file renamed `input02.txt` there "
            "is `input02.txt.txt`. In Explorer type `input02` (the hidden `.txt` "
            "stays); in cmd, in the exercise folder, `ren inputs\\input02.txt.txt "
            "input02.txt`. Names are matched in any mix of capitals and small "
            "letters, as Windows matches them");
// Five places, in order: {system}, {path} (the folder, such as inputs), {quote} (the name found),
// {file} (the name wanted) and {file} (what to type, such as input02). Linux only.
inline constexpr Entry kMissingOtherCase =
    Entry("missing-other-case", kRingscore, kLinux, Where::kPath,
          "cannot open for reading: {system}; {path} holds {quote}: rename it {file} (in "
          "Explorer, which hides the .txt, type {file})")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: No such file or directory; "
            "inputs holds \"Input02.TXT\": rename it input02.txt (in Explorer, which hides the "
            ".txt, type input02)")
        .means(
            "the folder holds the file under a name that differs only in capitals and small "
            "letters, which Linux tells apart");
// Four places: {system}, {path}, {quote} ("input02.csv" in the example) and {file} (input02.txt).
inline constexpr Entry kMissingCsv =
    Entry("missing-csv", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: {system}; {path} holds {quote}: rename it {file} (in "
          "Explorer, show file name extensions first)")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: No such file or directory; "
            "inputs holds \"input02.csv\": rename it input02.txt (in Explorer, show file name "
            "extensions first)")
        .means("Excel's \"Save As CSV\" named the file `.csv`");
// Four places, as in kMissingCsv; the words add nothing for Explorer after the name.
inline constexpr Entry kMissingNoExtension =
    Entry("missing-no-extension", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: {system}; {path} holds {quote}: rename it {file}")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: No such file or directory; "
            "inputs holds \"input02\": rename it input02.txt")
        .means("the file has no extension");
// Five places: the second {file} is what to type in Explorer, the name without .txt (input02 for
// input2.txt).
inline constexpr Entry kMissingUnpadded =
    Entry("missing-unpadded", kRingscore, kBothPlatforms, Where::kPath,
          "cannot open for reading: {system}; {path} holds {quote}: rename it {file} (in "
          "Explorer, type {file})")
        .eg("ringscore: inputs/input02.txt: cannot open for reading: No such file or directory; "
            "inputs holds \"input2.txt\": rename it input02.txt (in Explorer, type input02)")
        .means("the file's number has no leading zero");

// ---- What a ring-case file holds.
inline constexpr Entry kCountMissing =
    Entry("count-missing", kRingscore, kBothPlatforms, Where::kPath,
          "the count of ring strings is missing")
        .eg("ringscore: inputs/input02.txt: the count of ring strings is missing")
        .means("the file holds no count; the score file is left empty");
// Where::kPathLine: the caller gives the count's line, 1 in the example. The one {quote} place
// takes the text as quoteForMessage shows it.
inline constexpr Entry kCountNotInteger =
    Entry("count-not-integer", kRingscore, kBothPlatforms, Where::kPathLine,
          "count {quote} is not a decimal integer")
        .eg("ringscore: inputs/input02.txt:1: count \"abc\" is not a decimal integer")
        .means(
            "the score file is left empty. A count may carry a sign: `+2` is 2. A quote in "
            "the file shows as `\\\"` (Excel's CSV writes `\"2\"`), a backslash as `\\\\`, "
            "and text of one unprintable byte over and over as `\"\\x00\\x00\\x00...\" (all "
            "\\x00 bytes)`");
// A sign is allowed, as kCountNotInteger's meaning says, so "-3" passes as an integer and is
// turned down here instead.
inline constexpr Entry kCountNegative =
    Entry("count-negative", kRingscore, kBothPlatforms, Where::kPathLine,
          "count {quote} is negative")
        .eg("ringscore: inputs/input02.txt:1: count \"-3\" is negative")
        .means("the score file is left empty");
// Two places: {quote} is the count as written and {number} is the largest count, in that order.
inline constexpr Entry kCountTooLarge =
    Entry("count-too-large", kRingscore, kBothPlatforms, Where::kPathLine,
          "count {quote} is larger than {number}, the largest count there can be")
        .eg("ringscore: inputs/input02.txt:1: count \"3000000000\" is larger than @LARGEST_COUNT@, "
            "the "
            "largest count there can be")
        .means(
            "digits alone, too many (`3000000000x` is not a decimal integer); the score file "
            "is left empty");
// Four places: {quote}, {name}, {code} and {column}. In the example the named character comes
// right after "2", so it stands at column 2.
inline constexpr Entry kCountNamed =
    Entry("count-named", kRingscore, kBothPlatforms, Where::kPathLine,
          "count {quote} holds {name} ({code}) at column {column}")
        .eg("ringscore: inputs/input02.txt:1: count \"2\\xE2\\x80\\x8B\" holds a zero-width space "
            "(U+200B) at column 2")
        .means(
            "a character that is not ASCII in the count, named as in a ring string; the score "
            "file is left empty");
// Three places: {quote}, {byte} and {column}. In the example the byte \xA0 follows the digit 2, at
// column 2.
inline constexpr Entry kCountNotUtf8 =
    Entry("count-not-utf-8", kRingscore, kBothPlatforms, Where::kPathLine,
          "count {quote} holds a byte that is no UTF-8 ({byte}) at column {column}; the file may "
          "have been saved as ANSI: save it as UTF-8")
        .eg("ringscore: inputs/input02.txt:1: count \"2\\xA0\" holds a byte that is no UTF-8 "
            "(\\xA0) at column 2; the file may have been saved as ANSI: save it as UTF-8")
        .means(
            "a byte of a code page in the count (here a no-break space saved as \"ANSI\"); "
            "save the file as UTF-8. The score file is left empty");
// Two places: the {quote} is cut short with "..." in the example, and {number} is the byte limit a
// token may reach.
inline constexpr Entry kCountTooLong =
    Entry("count-too-long", kRingscore, kBothPlatforms, Where::kPathLine,
          "count {quote} is longer than {number} bytes, too long to hold; the rest of the file is "
          "skipped")
        .eg("ringscore: inputs/input02.txt:1: count \"1111...\" is longer than @LONGEST_TOKEN@ "
            "bytes, "
            "too long to hold; the rest of the file is skipped")
        .means(
            "a first token of over @LONGEST_TOKEN_MIB@ MiB (a disk image in the wrong folder); the "
            "score file "
            "is left empty");
// One {quote} place. untestedOn is kWindows, so only the Linux form is printed by a test.
inline constexpr Entry kCountNoMemory =
    Entry("count-no-memory", kRingscore, kBothPlatforms, Where::kPathLine,
          "count {quote} is too long to hold in the memory this run may use; the rest of the "
          "file is skipped")
        .eg("ringscore: inputs/input02.txt:1: count \"1111...\" is too long to hold in the memory "
            "this run may use; the rest of the file is skipped")
        .means(
            "the count needs more memory than the run may have; the score file is left "
            "empty")
        .untestedBecause("the tests here set no memory limit on Windows", kWindows);
// One {quote} place. The string is still scored, so the line numbers of later reports keep to the
// file.
inline constexpr Entry kRingOddLength =
    Entry("ring-odd-length", kRingscore, kBothPlatforms, Where::kPathLine,
          "ring string {quote} has an odd length")
        .eg("ringscore: inputs/input02.txt:4: ring string \"R3G\" has an odd length")
        .means(
            "the stray last character is skipped and the string is still scored, so the "
            "score lines stay aligned with the ring strings");
// Two places, {quote} and {column}. In "R3GxB3" each pair is a colour and then a rod: R at 1, 3 at
// 2, G at 3, so the rod x stands at column 4.
inline constexpr Entry kRingRod =
    Entry("ring-rod", kRingscore, kBothPlatforms, Where::kPathLine,
          "ring string {quote} has a rod at column {column} that is not a digit 0 to 9")
        .eg("ringscore: inputs/input02.txt:4: ring string \"R3GxB3\" has a rod at column 4 that is "
            "not a digit 0 to 9")
        .means(
            "the stray pair is skipped and the string is still scored. A column counts "
            "characters from the start of the line, as Notepad's status bar and VS Code count "
            "them: a character beyond U+FFFF, such as an emoji, counts as two, and each byte "
            "that is no UTF-8 as one");
// Four places, in order: {quote} (the string), {kind} (from kColourPlaceKinds), {quote} (the
// character) and {column}. In "R0G0#0" the third pair's colour place is column 5, and '#' there is
// "a punctuation mark".
inline constexpr Entry kRingColourPlace =
    Entry("ring-colour-place", kRingscore, kBothPlatforms, Where::kPathLine,
          "ring string {quote} has {kind} {quote} at column {column}, where a colour letter "
          "belongs")
        .eg("ringscore: inputs/input02.txt:4: ring string \"R0G0#0\" has a punctuation mark \"#\" "
            "at column 5, where a colour letter belongs")
        .means(
            "a colour place holds no letter A to Z or a to z: also `a digit` and `a control "
            "character` (shown as `\\x01`); the string is still scored, that pair's ring "
            "counted as blue");
// Four places, as in kCountNamed. The example's character follows the six ASCII characters R3G3B3,
// so it stands at column 7.
inline constexpr Entry kRingNamed =
    Entry("ring-named", kRingscore, kBothPlatforms, Where::kPathLine,
          "ring string {quote} holds {name} ({code}) at column {column}")
        .eg("ringscore: inputs/input02.txt:4: ring string \"R3G3B3\\xE2\\x80\\x8BB3G3R3\" holds a "
            "zero-width space (U+200B) at column 7")
        .means(
            "the first character that is not ASCII, pasted from a web page or a word "
            "processor, named: a no-break space, a narrow no-break space, a zero-width space, "
            "a word joiner, a byte-order mark, curly quotes, an en or em dash, a minus sign, "
            "full-width digits and letters, an ideographic space; any other by its code point "
            "(`a character that is not ASCII (U+00E9)`). In the quote an invisible character "
            "shows by its bytes, as here; one that shows is shown as it is. The string is "
            "still scored");
// Three places: {quote}, {byte} and {column}. In the example the byte that is no UTF-8 is the
// first of the line, so it stands at column 1.
inline constexpr Entry kRingNotUtf8 =
    Entry("ring-not-utf-8", kRingscore, kBothPlatforms, Where::kPathLine,
          "ring string {quote} holds a byte that is no UTF-8 ({byte}) at column {column}; the "
          "file may have been saved as ANSI: save it as UTF-8")
        .eg("ringscore: inputs/input02.txt:2: ring string \"\\xD00G0B0\" holds a byte that is no "
            "UTF-8 (\\xD0) at column 1; the file may have been saved as ANSI: save it as UTF-8")
        .means(
            "a byte that no UTF-8 text holds: the file was saved in a code page, as Notepad's "
            "\"ANSI\" saves it (here a Cyrillic Er, which looks like a Latin P, typed for R; "
            "also a no-break space `\\xA0` or an e with an acute accent `\\xE9` of Western "
            "Europe's). "
            "Save the file as UTF-8; the string is still scored");
// Two places: the {quote}, cut short with "...", and {number}, the byte limit.
inline constexpr Entry kRingTooLong =
    Entry("ring-too-long", kRingscore, kBothPlatforms, Where::kPathLine,
          "ring string {quote} is longer than {number} bytes, too long to hold; the rest of the "
          "file is skipped")
        .eg("ringscore: inputs/input02.txt:4: ring string \"RRRR...\" is longer than "
            "@LONGEST_TOKEN@ "
            "bytes, too long to hold; the rest of the file is skipped")
        .means(
            "a token of over @LONGEST_TOKEN_MIB@ MiB (a file of NULs or a disk image in the wrong "
            "folder); the "
            "scores written before stay");
// One {quote} place. It is untested on Windows and carries a Windows meaning of its own.
inline constexpr Entry kRingNoMemory =
    Entry("ring-no-memory", kRingscore, kBothPlatforms, Where::kPathLine,
          "ring string {quote} is too long to hold in the memory this run may use; the rest of "
          "the file is skipped")
        .eg("ringscore: inputs/input02.txt:4: ring string \"RRRR...\" is too long to hold in the "
            "memory this run may use; the rest of the file is skipped")
        .means(
            "the ring string and the scorer's copy of it (twice @LONGEST_TOKEN_MIB@ MiB for the "
            "longest) need more "
            "memory than the run may have (a memory limit, `ulimit -v`); the scores written "
            "before stay, and the later cases are done")
        .untestedBecause("the tests here set no memory limit on Windows", kWindows)
        .meansOnWindows(
            "the computer, or a limit set on the program, has not the memory for the ring "
            "string and a copy of it (twice @LONGEST_TOKEN_MIB@ MiB for the longest); the "
            "scores written before stay, and the later cases are done");
// Its one {count} place also drives the form: say(kMoreNotShown, {"3"}, 3) takes the plural, and a
// quantity of 1 gives "1 more ring string has". A quantity of 0 would also take the plural.
inline constexpr Entry kMoreNotShown =
    Entry("more-not-shown", kRingscore, kBothPlatforms, Where::kPath,
          "{count} more ring string has problems that are not shown; they are scored as the ones "
          "above")
        .many(
            "{count} more ring strings have problems that are not shown; they are scored as "
            "the ones above")
        .eg("ringscore: inputs/input02.txt: 3 more ring strings have problems that are not shown; "
            "they are scored as the ones above")
        .means(
            "after @REPORTS_SHOWN@ reports of bad ring strings in one file, so that one bad file "
            "does "
            "not push the other cases' reports off the screen; `1 more ring string has "
            "problems ...` for one. The score file stays complete");
// Two {count} places, expected and then found; the quantity is the expected count.
// say(kEndedEarly, {"1", "0"}, 1) gives "expected 1 ring string, found 0", singular though found
// is 0, and {"5", "2"} with 5 gives the plural example.
inline constexpr Entry kEndedEarly =
    Entry("ended-early", kRingscore, kBothPlatforms, Where::kPath,
          "expected {count} ring string, found {count}")
        .many("expected {count} ring strings, found {count}")
        .eg("ringscore: inputs/input02.txt: expected 5 ring strings, found 2")
        .means(
            "the file ended early (`expected 1 ring string, found 0` for a file that holds "
            "the count alone); the scores of the strings present are written");
// Windows only, with Where::kPathLine: the caller gives the line that holds the Ctrl-Z. It has no
// places.
inline constexpr Entry kCtrlZ =
    Entry("ctrl-z", kRingscore, kWindows, Where::kPathLine,
          "a Ctrl-Z byte (0x1A) ends the file here on Windows; the rest of the file is not read")
        .egOnWindows(
            "ringscore: inputs\\input02.txt:3: a Ctrl-Z byte (0x1A) ends the file here on "
            "Windows; the rest of the file is not read")
        .means(
            "text mode ends a file at a Ctrl-Z, so nothing after it is scored; a Ctrl-Z that "
            "is the file's last byte (old editors add one), or is followed only by a line "
            "end, is not reported");
// Where::kPathLine, and the mark can only open the file, so the line given is 1, as in the
// example.
inline constexpr Entry kUtf8Bom =
    Entry("utf-8-bom", kRingscore, kBothPlatforms, Where::kPathLine,
          "starts with a UTF-8 byte-order mark; scored without it, but save the file as UTF-8 "
          "without a byte-order mark")
        .eg("ringscore: inputs/input02.txt:1: starts with a UTF-8 byte-order mark; scored without "
            "it, but save the file as UTF-8 without a byte-order mark")
        .means(
            "the file was saved as \"UTF-8 with BOM\" (Notepad, Notepad++, Excel's \"CSV "
            "UTF-8\", PowerShell 7's `-Encoding utf8BOM`); the case is scored as if the mark "
            "were not there");
// Where::kPath with no line, because the encoding belongs to the whole file.
inline constexpr Entry kUtf16 =
    Entry("utf-16", kRingscore, kBothPlatforms, Where::kPath,
          "is UTF-16 text; save it as ASCII or UTF-8")
        .eg("ringscore: inputs/input02.txt: is UTF-16 text; save it as ASCII or UTF-8")
        .means(
            "the file was saved as UTF-16 (Windows PowerShell 5's `>` and `Out-File`, \"UTF-16 "
            "LE\" in Notepad, \"Unicode\" before Windows 10 1903), with a byte-order mark or "
            "without one; the score file is left empty");
// Like kUtf16: Where::kPath, no places, and the score file is left empty.
inline constexpr Entry kUtf32 =
    Entry("utf-32", kRingscore, kBothPlatforms, Where::kPath,
          "is UTF-32 text; save it as ASCII or UTF-8")
        .eg("ringscore: inputs/input02.txt: is UTF-32 text; save it as ASCII or UTF-8")
        .means(
            "the file was saved as UTF-32 (Windows PowerShell's `-Encoding UTF32`); the score "
            "file is left empty");

// ---- The run.
inline constexpr Entry kRanOut =
    Entry("ran-out", kBothPrograms, kBothPlatforms, Where::kPath,
          "the memory this run may use ran out; the case stopped")
        .eg("ringscore: inputs/input02.txt: the memory this run may use ran out; the case stopped")
        .means(
            "the run's memory ran out before the case got as far as a ring string; what the "
            "case wrote before stays, and the later cases are still tried");
// One {what} place, filled with the words the exception carries; for std::bad_alloc the line ends
// "the case stopped (std::bad_alloc)".
inline constexpr Entry kCaseStopped =
    Entry("case-stopped", kBothPrograms, kBothPlatforms, Where::kPath, "the case stopped ({what})")
        .eg("ringscore: inputs/input02.txt: the case stopped (basic_string::_M_create)")
        .means(
            "the case failed in a way the program does not name, in the C++ library's words; "
            "what it wrote before stays, and the later cases are still done. Please report "
            "it");
// Where::kProgram, so the line is just "ringscore: " and the words, with no path. Its one {number}
// place is the minutes until the window closes.
inline constexpr Entry kPressEnter =
    Entry("press-enter", kBothPrograms, kWindows, Where::kProgram,
          "press Enter to close this window (it closes by itself in {number} minutes)")
        .egOnWindows(
            "ringscore: press Enter to close this window (it closes by itself in @WAIT_MINUTES@ "
            "minutes)")
        .means(
            "the last line of a program started in a console window of its own (double-"
            "clicked in Explorer) that reported anything, so the reports stay readable; the "
            "exit status is the same. While it waits it holds no case file");

// ---- The working folder and the folders a program needs.
inline constexpr Entry kNoFolder =
    Entry("no-folder", kBothPrograms, kLinux, Where::kPath,
          "no folder {folders} here; make it here if this is the exercise folder, or run "
          "{program} in the exercise folder that holds it")
        .many(
            "no folders {folders} here; make them here if this is the exercise folder, or run "
            "{program} in the exercise folder that holds them")
        .eg("casegen: /home/ann/records: no folder inputs here; make it here if this is the "
            "exercise folder, or run casegen in the exercise folder that holds it")
        .eg("ringscore: /home/ann/ring: no folders inputs and outputs here; make them here if "
            "this is the exercise folder, or run ringscore in the exercise folder that holds them")
        .means(
            "after the cases' own lines: a folder the program needs is missing from the "
            "working folder, named with its absolute path. A control character, a character "
            "that steers the line (a right-to-left mark), or a byte that is no UTF-8, in the "
            "name shows as `\\x0A`");
// On Windows authors copy the program into each exercise folder.
inline constexpr Entry kNoFolderCopy =
    Entry("no-folder-copy", kBothPrograms, kWindows, Where::kPath,
          "no folder {folders} here; make it here if this is the exercise folder, or run "
          "{program} in the exercise folder that holds it (copy {program} there)")
        .many(
            "no folders {folders} here; make them here if this is the exercise folder, or run "
            "{program} in the exercise folder that holds them (copy {program} there)")
        .egOnWindows(
            "casegen: C:\\Users\\ann\\Downloads: no folder inputs here; make it here if "
            "this is the exercise folder, or run casegen in the exercise folder that "
            "holds it (copy casegen there)")
        .egOnWindows(
            "ringscore: C:\\Users\\ann\\Downloads: no folders inputs and outputs here; "
            "make them here if this is the exercise folder, or run ringscore in the "
            "exercise folder that holds them (copy ringscore there)")
        .means(
            "after the cases' own lines: the program was started in a folder without the "
            "folders it needs, such as a new exercise folder, where it was unpacked, or "
            "inside the ZIP itself");
// Two {file} places, both filled with the same folder name (outputs twice in the example); the
// path before the words is the working folder.
inline constexpr Entry kFolderIsFile =
    Entry("folder-is-file", kBothPrograms, kBothPlatforms, Where::kPath,
          "{file} here is a file, not a folder; rename or remove it and make the folder {file} "
          "here")
        .eg("ringscore: /home/ann/ring: outputs here is a file, not a folder; rename or remove it "
            "and make the folder outputs here")
        .means(
            "after the cases' own lines: a file stands where a folder the program needs "
            "belongs")
        .egOnWindows(
            "ringscore: C:\\Users\\ann\\ring: outputs here is a file, not a folder; "
            "rename or remove it and make the folder outputs here");
// Two {file} places, as in kFolderIsFile. untestedOn is kWindows, since the tests make no links
// there.
inline constexpr Entry kFolderIsLinkToNothing =
    Entry("folder-is-link-to-nothing", kBothPrograms, kBothPlatforms, Where::kPath,
          "{file} here is a link to nothing, not a folder; remove it and make the folder {file} "
          "here")
        .eg("ringscore: /home/ann/ring: outputs here is a link to nothing, not a folder; remove it "
            "and make the folder outputs here")
        .means(
            "after the cases' own lines: a link that leads nowhere stands where a folder the "
            "program needs belongs")
        .egOnWindows(
            "ringscore: C:\\Users\\ann\\ring: outputs here is a link to nothing, not a "
            "folder; remove it and make the folder outputs here")
        .untestedBecause("the tests here make no symbolic links on Windows", kWindows);
// Built like kFolderIsLinkToNothing: two {file} places, untested on Windows.
inline constexpr Entry kFolderIsLinkToFile =
    Entry("folder-is-link-to-file", kBothPrograms, kBothPlatforms, Where::kPath,
          "{file} here is a link to a file, not a folder; remove it and make the folder {file} "
          "here")
        .eg("ringscore: /home/ann/ring: outputs here is a link to a file, not a folder; remove it "
            "and make the folder outputs here")
        .means(
            "after the cases' own lines: a link to a file stands where a folder the program "
            "needs belongs")
        .egOnWindows(
            "ringscore: C:\\Users\\ann\\ring: outputs here is a link to a file, not a "
            "folder; remove it and make the folder outputs here")
        .untestedBecause("the tests here make no symbolic links on Windows", kWindows);
// One {system} place. The path before the words is the working folder or the needed folder itself,
// as its two examples show.
inline constexpr Entry kCannotLook =
    Entry("cannot-look", kBothPrograms, kBothPlatforms, Where::kPath,
          "cannot look in this folder: {system}")
        .eg("ringscore: /home/ann/ring: cannot look in this folder: Permission denied")
        .eg("casegen: /home/ann/records/inputs: cannot look in this folder: Too many levels of "
            "symbolic links")
        .means(
            "after the cases' own lines: the program may not look in its working folder, or "
            "a folder it needs is broken (a link in a loop), named by its own path")
        .egOnWindows(
            "ringscore: C:\\Users\\ann\\ring: cannot look in this folder: Access is "
            "denied")
        .untestedBecause("wine lets a program look in any folder", kWindows);
// Where::kProgram, because a deleted working folder has no path to show; its one {program} place
// is the program's name again.
inline constexpr Entry kFolderDeleted =
    Entry("folder-deleted", kBothPrograms, kLinux, Where::kProgram,
          "the working folder was deleted (or replaced by a new one of the same name); go into "
          "it again (cd \"$PWD\" in a POSIX shell) and run {program} there")
        .eg("ringscore: the working folder was deleted (or replaced by a new one of the same "
            "name); go into it again (cd \"$PWD\" in a POSIX shell) and run ringscore there")
        .means(
            "after the cases' own lines: the shell that started it was left in a folder that "
            "another window deleted, perhaps to unpack it anew");
// Where::kProgram with one {system} place; no path can be shown when the system gives no folder
// name.
inline constexpr Entry kFolderUnknown =
    Entry("folder-unknown", kBothPrograms, kLinux, Where::kProgram,
          "cannot tell which folder this is: {system}")
        .eg("ringscore: cannot tell which folder this is: Permission denied")
        .means(
            "after the cases' own lines: the system could not give the working folder's name, "
            "for a reason of its own, in its words");

// Every entry, in the order the documents give them: add a new one here too.
inline constexpr const Entry* kCatalogue[] = {
    &kOpenForWritingFailed,
    &kOpenForReadingFailed,
    &kReadFailed,
    &kWriteFailed,
    &kWriteSameFile,
    &kReadSameFile,
    &kWriteFolder,
    &kReadFolder,
    &kWriteNamedPipe,
    &kReadNamedPipe,
    &kWriteSocket,
    &kReadSocket,
    &kWriteTerminal,
    &kReadTerminal,
    &kWriteReportsFile,
    &kReadReportsFile,
    &kOpenForWritingHeld,
    &kOpenForReadingHeld,
    &kReadHeld,
    &kWriteHeld,
    &kWriteOtherRun,
    &kReadOtherRun,
    &kWriteReadOnly,
    &kWritePathTooLong,
    &kReadPathTooLong,
    &kWindowsError,
    &kMissingShownAs,
    &kMissingOtherCase,
    &kMissingCsv,
    &kMissingNoExtension,
    &kMissingUnpadded,
    &kCountMissing,
    &kCountNotInteger,
    &kCountNegative,
    &kCountTooLarge,
    &kCountNamed,
    &kCountNotUtf8,
    &kCountTooLong,
    &kCountNoMemory,
    &kRingOddLength,
    &kRingRod,
    &kRingColourPlace,
    &kRingNamed,
    &kRingNotUtf8,
    &kRingTooLong,
    &kRingNoMemory,
    &kMoreNotShown,
    &kEndedEarly,
    &kCtrlZ,
    &kUtf8Bom,
    &kUtf16,
    &kUtf32,
    &kRanOut,
    &kCaseStopped,
    &kPressEnter,
    &kNoFolder,
    &kNoFolderCopy,
    &kFolderIsFile,
    &kFolderIsLinkToNothing,
    &kFolderIsLinkToFile,
    &kCannotLook,
    &kFolderDeleted,
    &kFolderUnknown,
};
// Taken from the array itself, so it grows when a pointer is added to kCatalogue; an entry
// declared above but left out of kCatalogue is not counted.
inline constexpr std::size_t kCatalogueSize = std::size(kCatalogue);

// ---- The closed lists that places take their values from.

// Characters that pasted text brings in place of a space, a quote, a dash,
// by name; any other that is not ASCII is named by one of the forms after.
struct NamedCharacter {
  // The code point; the {code} place shows the same value after U+, so 0x200B appears as U+200B.
  char32_t code;
  // Each name carries its own article, so it fills a {name} place as it stands, as in "holds a
  // zero-width space (U+200B)".
  std::string_view name;
};
// Only these characters have names of their own; a full-width form or any other character that is
// not ASCII takes one of the names after this table.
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
// Ends in a space like the digit form, since the letter is written right after it.
inline constexpr std::string_view kFullWidthLetter = "a full-width letter ";
// No trailing space, because nothing follows it.
inline constexpr std::string_view kFullWidthOther = "a full-width character";
// The name for any other character that is not ASCII; with its {code} it reads "a character that
// is not ASCII (U+00E9)".
inline constexpr std::string_view kNotAscii = "a character that is not ASCII";

// What a colour place holds instead of a letter.
enum class ColourPlaceKind { kDigit, kPunctuation, kControl };
// Indexed by ColourPlaceKind, so it must keep the enum's order: kDigit (0) gives "a digit",
// kControl (2) gives "a control character".
inline constexpr std::string_view kColourPlaceKinds[] = {"a digit", "a punctuation mark",
                                                         "a control character"};

}  // namespace msg
}  // namespace common

#endif  // COMMON_MESSAGES_CATALOGUE_H_
