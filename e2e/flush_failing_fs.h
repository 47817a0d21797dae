// A small file system of the tests' own, for a write error that shows only
// when a file is closed, as NFS, SMB and FUSE report a full quota. It holds
// its files in memory, takes every write, and fails the flush that every
// close of a file sends (and an fsync) with EDQUOT for the names it is given.
// It speaks the kernel's FUSE protocol on /dev/fuse itself, with no library.
// Linux only; mounting needs root.
#ifndef E2E_FLUSH_FAILING_FS_H_
#define E2E_FLUSH_FAILING_FS_H_

#include <filesystem>
#include <set>
#include <string>
#include <thread>

namespace e2e {

class FlushFailingFs {
 public:
  // Mounts an empty file system on `folder`, which must exist and be empty.
  // The close of each of `failing` fails; so does every write to each of
  // `fullAlready`, as where the quota was full before the run.
  FlushFailingFs(const std::filesystem::path& folder, std::set<std::string> failing,
                 std::set<std::string> fullAlready = {});
  ~FlushFailingFs();  // unmounts it
  FlushFailingFs(const FlushFailingFs&) = delete;
  FlushFailingFs& operator=(const FlushFailingFs&) = delete;

  // Whether it is mounted; if not, why in `why`.
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

 private:
  void serve();

  std::filesystem::path folder_;
  std::set<std::string> failing_;
  std::set<std::string> fullAlready_;
  int device_ = -1;
  bool mounted_ = false;
  std::string why_;
  std::thread server_;
};

}  // namespace e2e

#endif  // E2E_FLUSH_FAILING_FS_H_
