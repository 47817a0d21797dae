/*
 * Makes a uniquely named folder under the system's temporary folder for each end-to-end test,
 * fills and inspects it, and runs a built program with it as the working folder, catching the exit
 * status and standard error in a RunResult. The constructor creates root_ and work_ inside it. The
 * destructor removes root_ with everything in it, including the standard-error file that run
 * writes beside work_. Each run goes through std::system, with an InFolder guard that changes the
 * process's current folder for that call only. On Linux, further runs add a prlimit limit or a
 * reader-less error pipe, and Swapper keeps exchanging two names; free helpers build the case file
 * names and the expected messages.
 */
#include "e2e/work_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/cases/case_path.h"
#include "common/messages/report_log.h"
#include "common/platform/case_io.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace e2e {

namespace {

// The steady-clock count and the serial together keep two folders made in the same tick apart: the
// second call in a tick ends "-<stamp>-1".
fs::path uniqueRoot() {
  static std::atomic<int> serial{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::ostringstream name;
  name << "casekit-e2e-" << stamp << "-" << serial++;
  return fs::temp_directory_path() / name.str();
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Binary mode keeps "\r\n" as it is on disk; a file that cannot be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An exit status as a shell gives it: a program ended by a signal has
// 128 plus the signal's number.
int exitStatusOf(int waitStatus) {
#ifdef _WIN32
  return waitStatus;  // cmd.exe hands back the program's exit code
#else
  // On POSIX std::system returns a wait status, which this decodes: a program killed by signal 11
  // gives 139.
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
#endif
}

// The command line that runs `program` with its standard error in `errFile`.
std::string commandLine(const fs::path& program, const std::string& arguments,
                        const fs::path& errFile) {
  // Only the program and errFile are quoted; `arguments` goes in as given, so a caller must quote
  // any argument that holds spaces.
  std::string line =
      "\"" + program.string() + "\" " + arguments + " 2>\"" + errFile.string() + "\"";
#ifdef _WIN32
  // cmd.exe strips the outermost quotes of a command line that holds several.
  line = "\"" + line + "\"";
#endif
  return line;
}

// Restores the test's working folder, however the run ends.
class InFolder {
 public:
  // The current folder belongs to the whole process, so the previous one is taken before changing
  // it, and the destructor restores it even when an exception leaves the scope.
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() { fs::current_path(previous_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path previous_;
};

}  // namespace

// {"3","0"} gives "3\n0\n" on POSIX and "3\r\n0\r\n" on Windows; an empty vector gives "".
std::string textLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + kNewline;
  return text;
}

std::string shownPath(std::string relative) {
#ifdef _WIN32
  std::replace(relative.begin(), relative.end(), '/', '\\');
#endif
  return relative;
}

// The "0" is fixed, so a number above 9 gets three digits: inputFile(12) is "inputs/input012.txt".
std::string inputFile(int caseNumber) {
  return "inputs/input0" + std::to_string(caseNumber) + ".txt";
}

std::string outputFile(int caseNumber) {
  return "outputs/output0" + std::to_string(caseNumber) + ".txt";
}

// A number in `but` outside 1 to kCaseCount changes nothing.
std::vector<int> casesBut(std::initializer_list<int> but) {
  std::vector<int> cases;
  for (int i = 1; i <= common::kCaseCount; ++i) {
    if (std::find(but.begin(), but.end(), i) == but.end()) cases.push_back(i);
  }
  return cases;
}

std::string notFoundWords(bool folderMissing) {
#ifdef _WIN32
  const DWORD code = folderMissing ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
  return common::errorText(std::error_code(static_cast<int>(code), std::system_category()));
#else
  (void)folderMissing;
  // POSIX gives ENOENT whether the folder or the file is missing, so both cases get the same
  // words.
  return std::strerror(ENOENT);
#endif
}

std::vector<std::string> missingFolderReports(const std::string& program, std::string (*file)(int),
                                              const std::string& what) {
  std::vector<std::string> lines;
  for (int i = 1; i <= common::kCaseCount; ++i) {
    // One line per case, in order: "prog: inputs/input01.txt: <what>: <missing-folder words>",
    // with the path shown as on this platform.
    lines.push_back(program + ": " + shownPath(file(i)) + ": " + what + ": " + notFoundWords(true));
  }
  return lines;
}

std::vector<std::string> RunResult::stderrLines() const {
  std::vector<std::string> lines;
  std::istringstream in(stderrText);
  for (std::string line; std::getline(in, line);) {
    // getline drops the "\n", and this drops a "\r" before it, so lines compare equal whatever the
    // ending; a final newline adds no empty line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

WorkFolder::WorkFolder(const std::vector<std::string>& subfolders)
    : WorkFolder(subfolders, "work") {}

WorkFolder::WorkFolder(const std::vector<std::string>& subfolders, const fs::path& name)
    : root_(uniqueRoot()), work_(root_ / name) {
  fs::create_directories(work_);
  // A subfolder name may nest ("a/b"), since create_directories makes every missing level.
  for (const auto& sub : subfolders) fs::create_directories(work_ / sub);
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  // The error_code form throws nothing from the destructor; a folder that cannot be removed is
  // left behind.
  fs::remove_all(root_, ignored);
}

std::string WorkFolder::absolute() const {
  InFolder inWork(work_);
  // Going through current_path gives the path as the system spells it once inside, which is what
  // the program itself sees.
  return fs::current_path().u8string();
}

void WorkFolder::write(const std::string& relative, const std::string& bytes) const {
  std::ofstream out(work_ / fs::path(relative), std::ios::binary | std::ios::trunc);
  out << bytes;
  // ASSERT_TRUE only returns from this void function; the calling test goes on unless it checks
  // HasFatalFailure.
  ASSERT_TRUE(out.good()) << "cannot write fixture " << relative;
}

std::string WorkFolder::read(const std::string& relative) const {
  return slurp(work_ / fs::path(relative));
}

bool WorkFolder::exists(const std::string& relative) const {
  return fs::exists(work_ / fs::path(relative));
}

std::vector<std::string> WorkFolder::files() const {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(work_)) {
    if (entry.is_regular_file())
      found.push_back(entry.path().lexically_relative(work_).generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

RunResult WorkFolder::run(const std::string& program, const std::string& arguments,
                          const std::string& launcher) const {
  // Made absolute before leaving the start folder, which also gives it a
  // drive on Windows.
  const fs::path exe = fs::absolute(program);
  // Kept in root_, outside work_, so it never appears in files() or in the program's own folder.
  const fs::path errFile = root_ / "stderr.txt";
  std::string command = commandLine(exe, arguments, errFile);
  // The launcher's own complaints land in errFile too, since the redirection ends the whole line;
  // smallestStart relies on that.
  if (!launcher.empty()) command = launcher + " " + command;
  RunResult result;
  {
    InFolder inWork(work_);
    result.exitStatus = exitStatusOf(std::system(command.c_str()));
  }
  result.stderrText = slurp(errFile);
  common::keepReportText(result.stderrText);
  return result;
}

#ifdef __linux__
// stop_ is declared before thread_, so it is false before the thread starts; a failed exchange
// records a non-fatal failure and ends the loop.
WorkFolder::Swapper::Swapper(const fs::path& a, const fs::path& b)
    : thread_([this, a, b] {
        while (!stop_) {
          if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) {
            ADD_FAILURE() << "renameat2: " << std::strerror(errno);
            return;
          }
        }
      }) {}

WorkFolder::Swapper::~Swapper() {
  // Set before join, so the loop ends after the swap it is doing.
  stop_ = true;
  thread_.join();
}

RunResult WorkFolder::runWithMemoryLimit(const std::string& program, std::size_t bytes) const {
  // prlimit --as bounds the program's address space: 1048576 gives "prlimit --as=1048576 --".
  return run(program, "", "prlimit --as=" + std::to_string(bytes) + " --");
}

std::size_t WorkFolder::smallestStart(const std::string& program) const {
  // Below, the dynamic loader fails (status 127, which the programs never
  // give), or the system cannot even start it; above, whatever happens is
  // the program's doing.
  const auto started = [&](std::size_t bytes) {
    const RunResult result = runWithMemoryLimit(program, bytes);
    return result.exitStatus != 127 && result.stderrText.rfind("prlimit: ", 0) != 0;
  };
  // A bisection between 0, taken to fail, and 256 MiB, checked first; the first middle is 128 MiB,
  // and the gap halves until it is at most 16 KiB. It returns 0 when even 256 MiB does not start
  // the program.
  std::size_t enough = 256 << 20;
  std::size_t tooLittle = 0;
  if (!started(enough)) return 0;
  while (enough - tooLittle > 16 * 1024) {
    const std::size_t middle = tooLittle + (enough - tooLittle) / 2;
    (started(middle) ? enough : tooLittle) = middle;
  }
  return enough;
}

RunResult WorkFolder::runWithClosedErrorPipe(const std::string& program) const {
  const std::string exe = fs::absolute(program).string();
  int ends[2];
  if (::pipe(ends) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {};
  }
  ::close(ends[0]);  // the reader has gone
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  // After the dup2 the child holds the pipe only as descriptor 2.
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  // A test runner may ignore SIGPIPE, and the program would inherit that.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  // The default set takes effect only with the POSIX_SPAWN_SETSIGDEF flag.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
  RunResult result;
  pid_t child = 0;
  {
    InFolder inWork(work_);
    const int error = posix_spawn(&child, exe.c_str(), &actions, &attributes, argv, environ);
    EXPECT_EQ(error, 0) << std::strerror(error);
  }
  ::close(ends[1]);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  int status = 0;
  // A failed spawn leaves child at 0, so exitStatus stays -1.
  if (child > 0 && ::waitpid(child, &status, 0) == child) {
    result.exitStatus = exitStatusOf(status);
  }
  return result;
}
#endif

}  // namespace e2e
