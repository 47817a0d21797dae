// The flush-failing file system for a test script (the Windows programs'
// under wine): mounts it on FOLDER, failing the close of each NAME, prints
// "mounted", and unmounts when its standard input ends. Exits 77 where it
// cannot mount (not root, no /dev/fuse).
//
// Usage: flush_failing_fs FOLDER NAME...
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "e2e/flush_failing_fs.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: flush_failing_fs FOLDER NAME...\n");
    return 2;
  }
  const e2e::FlushFailingFs fs(argv[1], std::set<std::string>(argv + 2, argv + argc));
  if (!fs.mounted()) {
    std::fprintf(stderr, "flush_failing_fs: %s\n", fs.why().c_str());
    return 77;
  }
  std::printf("mounted\n");
  std::fflush(stdout);
  char ignored[64];
  while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
  }
  return 0;
}
