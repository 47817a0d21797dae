// A fresh temporary working folder for one end-to-end test, and a way to run
// one of the built programs in it as an exercise author would. Everything the
// tests need to know about the platform (line ending, how a shell reports an
// exit status) sits here.
#ifndef E2E_WORK_FOLDER_H_
#define E2E_WORK_FOLDER_H_

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// What a text-mode write turns '\n' into on this platform.
#ifdef _WIN32
inline constexpr const char* kNewline = "\r\n";
#else
inline constexpr const char* kNewline = "\n";
#endif

// How the missing-folder line ends: only on Windows do authors copy the
// program into each exercise folder.
inline std::string copyAdvice(const std::string& program) {
#ifdef _WIN32
  return " (copy " + program + " there)";
#else
  (void)program;
  return "";
#endif
}

#ifdef __linux__
// How the close tests start a program: as it is, and with three open files
// at most (standard input closed, so that a program linked dynamically can
// load its libraries). AddressSanitizer's runtime cannot start under that
// limit, so its builds use the first alone.
#ifdef __SANITIZE_ADDRESS__
inline constexpr const char* kCloseLaunchers[] = {""};
#else
inline constexpr const char* kCloseLaunchers[] = {"", "prlimit --nofile=3 --"};
#endif
#endif

// Whether the tests may make symbolic links: Windows makes them only for a
// developer's account, or an administrator's.
#ifdef _WIN32
inline constexpr bool kSymbolicLinksHere = false;
#else
inline constexpr bool kSymbolicLinksHere = true;
#endif

// The lines, each ended as the programs end them on this platform.
std::string textLines(const std::vector<std::string>& lines);

// `relative` ("inputs/input03.txt") as the programs name it in their messages.
std::string shownPath(std::string relative);

// The case numbers, 1 to the programs' count of cases, but those in `but`:
// casesBut({2}) is every case that case 2's fault must leave as it was.
std::vector<int> casesBut(std::initializer_list<int> but = {});

// The case files, as the tests name them: inputFile(3) is "inputs/input03.txt".
std::string inputFile(int caseNumber);
std::string outputFile(int caseNumber);

// The words for a case file that is not there: on Windows the system's
// own, which tell a missing folder from a missing file.
std::string notFoundWords(bool folderMissing);

// What `program` reports when none of the five files (`file` of each case)
// can be opened because their folder is missing: one line a case.
std::vector<std::string> missingFolderReports(const std::string& program, std::string (*file)(int),
                                              const std::string& what);

struct RunResult {
  int exitStatus = -1;  // as a shell gives it: 128 + N for a program ended by signal N
  std::string stderrText;
  std::vector<std::string> stderrLines() const;
};

class WorkFolder {
 public:
  // Creates an empty folder holding the given subfolders ("inputs", ...).
  explicit WorkFolder(const std::vector<std::string>& subfolders);
  // The same, in a folder named `name`, as an author's may be.
  WorkFolder(const std::vector<std::string>& subfolders, const std::filesystem::path& name);
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return work_; }
  // The folder's absolute path as a program run in it names its working folder.
  std::string absolute() const;

  // `relative` may use '/' on every platform.
  void write(const std::string& relative, const std::string& bytes) const;
  std::string read(const std::string& relative) const;  // the bytes as they are on disk
  bool exists(const std::string& relative) const;
  // Every file below the folder, relative, in sorted order.
  std::vector<std::string> files() const;

  // Runs `program` (an absolute path or one relative to the test's start
  // folder) with the folder as its working folder. `launcher`, where given,
  // is a command that starts it ("timeout 60").
  RunResult run(const std::string& program, const std::string& arguments = "",
                const std::string& launcher = "") const;

#ifdef __linux__
  // Swaps the names `a` and `b` in the folder over and over, each swap at
  // once (renameat2's exchange), until the object dies: as a script does
  // that renames files while a run goes on.
  class Swapper {
   public:
    Swapper(const std::filesystem::path& a, const std::filesystem::path& b);
    ~Swapper();
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

   private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
  };

  // Runs `program` under a limit of `bytes` of address space (ulimit -v).
  RunResult runWithMemoryLimit(const std::string& program, std::size_t bytes) const;

  // The smallest limit of address space, to 16 KiB, under which `program`
  // gets as far as its own code: below it the system cannot even load it.
  std::size_t smallestStart(const std::string& program) const;

  // Runs `program` as a shell pipeline does whose reader has gone (`program
  // 2>&1 | head`, head ended): its standard error is a pipe with no reader,
  // and SIGPIPE has its default effect. The result holds no text.
  RunResult runWithClosedErrorPipe(const std::string& program) const;
#endif

 private:
  std::filesystem::path root_;  // holds work_ and what the harness keeps aside
  std::filesystem::path work_;
};

}  // namespace e2e

#endif  // E2E_WORK_FOLDER_H_
