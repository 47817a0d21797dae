/*
 * Serves a single-folder file system held in memory through libfuse, and fails chosen operations
 * by file name. The constructor builds the fuse instance over state_, mounts it on the folder and
 * runs fuse_loop on its own thread. Each handler reaches that State through the context's
 * private_data, which init hands back. Files are strings keyed by name: create adds one, write
 * grows and overwrites it, and open with O_TRUNC or truncate shortens it. The destructor stops the
 * loop, detaches the mount and joins the thread before destroying the instance.
 */
#include "e2e/flush_failing_fs.h"

// Set before fuse.h so the 3.x handler signatures are declared, such as init taking a fuse_config.
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace e2e {

namespace {

using State = FlushFailingFs::State;

// private_data is the &state_ given to fuse_new; it is reachable only inside a handler call.
State& state() { return *static_cast<State*>(fuse_get_context()->private_data); }

// "/input03.txt" is the file "input03.txt"; the root folder holds no other.
std::string nameOf(const char* path) { return path + 1; }

// Looks up the name without its leading slash, so "/input03.txt" matches the entry "input03.txt".
bool listed(const std::set<std::string>& names, const char* path) {
  return names.count(nameOf(path)) != 0;
}

std::string* fileOf(const char* path) {
  const auto found = state().files.find(nameOf(path));
  // Returns nullptr for a name never created; the pointer stays valid across later creates because
  // std::map nodes do not move.
  return found == state().files.end() ? nullptr : &found->second;
}

// Nothing is cached: every look is asked, and every write reaches the
// handlers at once.
void* init(fuse_conn_info*, fuse_config* config) {
  config->entry_timeout = 0;
  config->attr_timeout = 0;
  config->negative_timeout = 0;
  config->direct_io = 1;
  return fuse_get_context()->private_data;
}

int getattr(const char* path, struct stat* info, fuse_file_info*) {
  *info = {};
  if (std::strcmp(path, "/") == 0) {
    info->st_mode = S_IFDIR | 0755;
    info->st_nlink = 2;
    return 0;
  }
  const std::string* file = fileOf(path);
  if (file == nullptr) return -ENOENT;
  info->st_mode = S_IFREG | 0644;
  info->st_nlink = 1;
  info->st_size = static_cast<off_t>(file->size());
  return 0;
}

int readFolder(const char* path, void* into, fuse_fill_dir_t fill, off_t, fuse_file_info*,
               fuse_readdir_flags) {
  if (std::strcmp(path, "/") != 0) return -ENOTDIR;
  for (const char* name : {".", ".."}) fill(into, name, nullptr, 0, fuse_fill_dir_flags{});
  for (const auto& file : state().files) {
    fill(into, file.first.c_str(), nullptr, 0, fuse_fill_dir_flags{});
  }
  return 0;
}

int create(const char* path, mode_t, fuse_file_info*) {
  // An opens fault also refuses the create before the entry is added, so the name never appears in
  // the folder.
  if (listed(state().faults.opens, path)) return -ENXIO;
  state().files.emplace(nameOf(path), "");
  return 0;
}

int open(const char* path, fuse_file_info* opened) {
  std::string* file = fileOf(path);
  if (file == nullptr) return -ENOENT;
  if (listed(state().faults.opens, path)) return -ENXIO;
  if ((opened->flags & O_TRUNC) != 0) file->clear();
  return 0;
}

int read(const char* path, char* into, size_t size, off_t offset, fuse_file_info*) {
  const std::string* file = fileOf(path);
  if (file == nullptr) return -ENOENT;
  if (listed(state().faults.reads, path)) return -EIO;
  // An offset past the end clamps to the size, so given is 0, which is end of file. For example, a
  // 10-byte file read at offset 8 with size 4096 gives 2 bytes.
  const auto start = std::min(static_cast<std::size_t>(offset), file->size());
  const std::size_t given = std::min(size, file->size() - start);
  std::memcpy(into, file->data() + start, given);
  return static_cast<int>(given);
}

int write(const char* path, const char* bytes, size_t size, off_t offset, fuse_file_info*) {
  std::string* file = fileOf(path);
  if (file == nullptr) return -ENOENT;
  if (listed(state().faults.writes, path)) return -EDQUOT;
  const auto at = static_cast<std::size_t>(offset);
  // Growing first means that a write past the end leaves zero bytes in the gap. For example, a
  // write at offset 5 on an empty file is preceded by five '\0' bytes.
  if (file->size() < at + size) file->resize(at + size);
  file->replace(at, size, bytes, size);
  return static_cast<int>(size);
}

int truncate(const char* path, off_t size, fuse_file_info*) {
  std::string* file = fileOf(path);
  if (file == nullptr) return -ENOENT;
  file->resize(static_cast<std::size_t>(size));
  return 0;
}

// Every close of a file sends a flush; an fsync asks the same.
int flush(const char* path, fuse_file_info*) {
  // A flushOnly name fails only here; sync checks only the close set, so an fsync passes for it.
  const bool fails = listed(state().faults.close, path) || listed(state().faults.flushOnly, path);
  return fails ? -EDQUOT : 0;
}

int sync(const char* path, int, fuse_file_info*) {
  return listed(state().faults.close, path) ? -EDQUOT : 0;
}

fuse_operations operations() {
  fuse_operations ops{};
  ops.init = init;
  ops.getattr = getattr;
  ops.readdir = readFolder;
  ops.create = create;
  ops.open = open;
  ops.read = read;
  ops.write = write;
  ops.truncate = truncate;
  ops.flush = flush;
  ops.fsync = sync;
  return ops;
}

}  // namespace

FlushFailingFs::FlushFailingFs(const std::filesystem::path& folder, Faults faults)
    : folder_(folder), state_{std::move(faults), {}} {
  // The operations table is built once for every instance; fuse_new is given its address and size.
  static const fuse_operations kOperations = operations();
  char name[] = "casekit-test";
  char* argv[] = {name, nullptr};
  fuse_args args = FUSE_ARGS_INIT(1, argv);
  // &state_ becomes the private_data, so the object must stay where it is while mounted, which is
  // why copying is deleted.
  fuse_ = fuse_new(&args, &kOperations, sizeof kOperations, &state_);
  fuse_opt_free_args(&args);
  if (fuse_ == nullptr) {
    why_ = "cannot make a FUSE file system";
    return;
  }
  // On a failed mount the instance is destroyed and fuse_ reset, so the destructor does nothing
  // and mounted() stays false.
  if (fuse_mount(fuse_, folder_.c_str()) != 0) {
    why_ = "cannot mount a FUSE file system on " + folder_.string() + " (as root, with /dev/fuse)";
    fuse_destroy(fuse_);
    fuse_ = nullptr;
    return;
  }
  mounted_ = true;
  server_ = std::thread([this] { fuse_loop(fuse_); });
}

FlushFailingFs::~FlushFailingFs() {
  if (fuse_ == nullptr) return;
  // Unmounted, the device ends the server's reads, and its loop.
  fuse_exit(fuse_);
  ::umount2(folder_.c_str(), MNT_DETACH);
  // The thread is joined before fuse_unmount and fuse_destroy, so the loop is no longer using
  // fuse_ when it is freed.
  if (server_.joinable()) server_.join();
  fuse_unmount(fuse_);
  fuse_destroy(fuse_);
}

}  // namespace e2e
