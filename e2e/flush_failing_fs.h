// A small file system of the tests' own, for a write error that shows only
// when a file is closed, as NFS, SMB and FUSE report a full quota. It holds
// its files in memory, in one folder, and fails, for the names it is given,
// the flush that every close of a file sends (with or without an fsync),
// every write, every read, or the open. Built on libfuse; Linux only, and mounting
// needs root.
#ifndef E2E_FLUSH_FAILING_FS_H_
#define E2E_FLUSH_FAILING_FS_H_

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>

struct fuse;

namespace e2e {

class FlushFailingFs {
 public:
  // Which files fail what, by name.
  struct Faults {
    std::set<std::string> close;      // the flush and an fsync fail with EDQUOT
    std::set<std::string> writes;     // every write fails with EDQUOT: full before the run
    std::set<std::string> flushOnly;  // the flush fails with EDQUOT, an fsync passes
    std::set<std::string> opens;      // an open (or create) fails with ENXIO
    std::set<std::string> reads;      // every read fails with EIO: a disk going bad
  };

  // Mounts an empty file system on `folder`, which must exist and be empty.
  FlushFailingFs(const std::filesystem::path& folder, Faults faults);
  ~FlushFailingFs();  // unmounts it
  FlushFailingFs(const FlushFailingFs&) = delete;
  FlushFailingFs& operator=(const FlushFailingFs&) = delete;

  // Whether it is mounted; if not, why in `why`.
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // What the handlers work on: the faults, and the files by name.
  struct State {
    Faults faults;
    std::map<std::string, std::string> files;
  };

 private:
  std::filesystem::path folder_;
  State state_;
  struct fuse* fuse_ = nullptr;
  bool mounted_ = false;
  std::string why_;
  std::thread server_;
};

}  // namespace e2e

#endif  // E2E_FLUSH_FAILING_FS_H_
