// The flush-failing file system for a test script (the Windows programs'
// under wine, the static Linux ones): mounts it on FOLDER, failing the close
// of each NAME (with --flush-only, the flush that a close sends, while an
// fsync passes), runs COMMAND in it, unmounts, and exits with COMMAND's
// status. Exits 77 where it cannot mount (not root, no /dev/fuse).
//
// Usage: flush_failing_fs FOLDER [--flush-only] NAME... -- COMMAND...
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "e2e/flush_failing_fs.h"

int main(int argc, char** argv) {
  char** dashes =
      std::find_if(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--") == 0; });
  if (argc < 2 || dashes == argv + argc || dashes + 1 == argv + argc) {
    std::fprintf(stderr, "usage: flush_failing_fs FOLDER [--flush-only] NAME... -- COMMAND...\n");
    return 2;
  }
  const bool flushOnly = argv + 2 < dashes && std::strcmp(argv[2], "--flush-only") == 0;
  e2e::FlushFailingFs::Faults faults;
  (flushOnly ? faults.flushOnly : faults.close) =
      std::set<std::string>(argv + (flushOnly ? 3 : 2), dashes);
  const e2e::FlushFailingFs fs(argv[1], faults);
  if (!fs.mounted()) {
    std::fprintf(stderr, "flush_failing_fs: %s\n", fs.why().c_str());
    return 77;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::execvp(dashes[1], dashes + 1);
    std::fprintf(stderr, "flush_failing_fs: cannot run %s: %s\n", dashes[1], std::strerror(errno));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return 126;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
