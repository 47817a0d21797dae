#include "e2e/flush_failing_fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fuse.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace e2e {

namespace {

struct File {
  std::string name;
  std::string data;
};

template <typename T>
std::string bytesOf(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
const T& argOf(const char* arg) {
  return *reinterpret_cast<const T*>(arg);
}

// A reply: an error, or the bytes that follow the header.
struct Reply {
  int error = 0;
  std::string bytes;
};

Reply failed(int error) { return {error, ""}; }

// The files, by inode, and what each request does to them. The root folder
// is FUSE_ROOT_ID and holds no subfolder; an inode the server never gave
// out is refused, never made.
class Server {
 public:
  explicit Server(const FlushFailingFs::Faults& faults) : faults_(faults) {}

  // The reply to one request; nothing where the request takes none.
  std::optional<Reply> answer(const fuse_in_header& in, const char* arg) {
    switch (in.opcode) {
      case FUSE_INIT:
        return init(argOf<fuse_init_in>(arg));
      case FUSE_LOOKUP:
        return lookup(arg);
      case FUSE_GETATTR:
        return attributes(in.nodeid, nullptr);
      case FUSE_SETATTR:
        return attributes(in.nodeid, &argOf<fuse_setattr_in>(arg));
      case FUSE_CREATE:
        return create(arg + sizeof(fuse_create_in));
      case FUSE_OPEN:
        return open(in.nodeid, argOf<fuse_open_in>(arg));
      case FUSE_OPENDIR:
        return openFolder(in.nodeid);
      case FUSE_READ:
        return read(in.nodeid, argOf<fuse_read_in>(arg));
      case FUSE_WRITE:
        return write(in.nodeid, argOf<fuse_write_in>(arg), arg + sizeof(fuse_write_in));
      case FUSE_FLUSH:
        return flush(in.nodeid, false);
      case FUSE_FSYNC:
        return flush(in.nodeid, true);
      case FUSE_READDIR:
        return readFolder(in.nodeid, argOf<fuse_read_in>(arg));
      case FUSE_RELEASE:
      case FUSE_RELEASEDIR:
        return Reply{};
      case FUSE_STATFS:
        return Reply{0, bytesOf(fuse_statfs_out{})};
      case FUSE_FORGET:
      case FUSE_BATCH_FORGET:
      case FUSE_INTERRUPT:
        return std::nullopt;
      default:
        return failed(ENOSYS);  // the kernel makes do without, or fails the call
    }
  }

 private:
  File* fileOf(std::uint64_t ino) {
    const auto found = files_.find(ino);
    return found == files_.end() ? nullptr : &found->second;
  }

  fuse_attr attrOf(std::uint64_t ino) {
    fuse_attr attr{};
    attr.ino = ino;
    attr.blksize = 4096;
    if (ino == FUSE_ROOT_ID) {
      attr.mode = S_IFDIR | 0755;
      attr.nlink = 2;
    } else {
      attr.mode = S_IFREG | 0644;
      attr.nlink = 1;
      attr.size = fileOf(ino)->data.size();
      attr.blocks = (attr.size + 511) / 512;
    }
    return attr;
  }

  std::string entryOf(std::uint64_t ino) {
    fuse_entry_out entry{};
    entry.nodeid = ino;
    entry.attr = attrOf(ino);  // nothing is cached: every look is asked
    return bytesOf(entry);
  }

  std::uint64_t find(const std::string& name) const {
    for (const auto& [ino, file] : files_) {
      if (file.name == name) return ino;
    }
    return 0;
  }

  static Reply init(const fuse_init_in& init) {
    fuse_init_out out{};
    out.major = FUSE_KERNEL_VERSION;
    out.minor = FUSE_KERNEL_MINOR_VERSION;
    out.max_readahead = init.max_readahead;
    out.max_write = 128 * 1024;
    out.max_background = 16;
    out.congestion_threshold = 12;
    out.time_gran = 1;
    return {0, bytesOf(out)};
  }

  Reply lookup(const char* name) {
    const std::uint64_t ino = find(name);
    return ino == 0 ? failed(ENOENT) : Reply{0, entryOf(ino)};
  }

  Reply attributes(std::uint64_t ino, const fuse_setattr_in* set) {
    if (ino != FUSE_ROOT_ID && fileOf(ino) == nullptr) return failed(ENOENT);
    if (set != nullptr && (set->valid & FATTR_SIZE) != 0 && ino != FUSE_ROOT_ID) {
      fileOf(ino)->data.resize(set->size);
    }
    fuse_attr_out out{};
    out.attr = attrOf(ino);
    return {0, bytesOf(out)};
  }

  Reply create(const char* name) {
    if (faults_.opens.count(name) != 0) return failed(ENXIO);
    std::uint64_t ino = find(name);
    if (ino == 0) ino = nextIno_++;
    files_[ino] = File{name, ""};
    fuse_open_out open{};
    open.fh = ino;
    open.open_flags = FOPEN_DIRECT_IO;  // every write reaches this server at once
    return {0, entryOf(ino) + bytesOf(open)};
  }

  Reply open(std::uint64_t ino, const fuse_open_in& open) {
    File* file = fileOf(ino);
    if (file == nullptr) return failed(ENOENT);
    if (faults_.opens.count(file->name) != 0) return failed(ENXIO);
    if ((open.flags & O_TRUNC) != 0) file->data.clear();
    fuse_open_out out{};
    out.fh = ino;
    out.open_flags = FOPEN_DIRECT_IO;
    return {0, bytesOf(out)};
  }

  static Reply openFolder(std::uint64_t ino) {
    if (ino != FUSE_ROOT_ID) return failed(ENOTDIR);
    fuse_open_out out{};
    out.fh = ino;
    return {0, bytesOf(out)};
  }

  Reply read(std::uint64_t ino, const fuse_read_in& read) {
    const File* file = fileOf(ino);
    if (file == nullptr) return failed(ENOENT);
    const auto start = std::min<std::uint64_t>(read.offset, file->data.size());
    return {0, file->data.substr(start, read.size)};
  }

  Reply write(std::uint64_t ino, const fuse_write_in& write, const char* bytes) {
    File* file = fileOf(ino);
    if (file == nullptr) return failed(ENOENT);
    if (faults_.writes.count(file->name) != 0) return failed(EDQUOT);
    if (file->data.size() < write.offset + write.size) file->data.resize(write.offset + write.size);
    file->data.replace(write.offset, write.size, bytes, write.size);
    fuse_write_out out{};
    out.size = write.size;
    return {0, bytesOf(out)};
  }

  // Every close of a file sends a flush; an fsync asks the same.
  Reply flush(std::uint64_t ino, bool sync) {
    const File* file = fileOf(ino);
    if (file == nullptr) return failed(ENOENT);
    const bool fails =
        faults_.close.count(file->name) != 0 || (!sync && faults_.flushOnly.count(file->name) != 0);
    return fails ? failed(EDQUOT) : Reply{};
  }

  Reply readFolder(std::uint64_t ino, const fuse_read_in& read) {
    if (ino != FUSE_ROOT_ID) return failed(ENOTDIR);
    Reply reply;
    std::uint64_t index = 0;
    for (const auto& [fileIno, file] : files_) {
      if (++index <= read.offset) continue;
      fuse_dirent entry{};
      entry.ino = fileIno;
      entry.off = index;
      entry.namelen = static_cast<std::uint32_t>(file.name.size());
      entry.type = DT_REG;
      std::string record = bytesOf(entry).substr(0, FUSE_NAME_OFFSET) + file.name;
      record.resize(FUSE_DIRENT_SIZE(&entry), '\0');
      if (reply.bytes.size() + record.size() > read.size) break;
      reply.bytes += record;
    }
    return reply;
  }

  const FlushFailingFs::Faults& faults_;
  std::map<std::uint64_t, File> files_;
  std::uint64_t nextIno_ = FUSE_ROOT_ID + 1;
};

}  // namespace

FlushFailingFs::FlushFailingFs(const std::filesystem::path& folder, Faults faults)
    : folder_(folder), faults_(std::move(faults)) {
  device_ = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
  if (device_ < 0) {
    why_ = std::string("cannot open /dev/fuse: ") + std::strerror(errno);
    return;
  }
  const std::string options = "fd=" + std::to_string(device_) +
                              ",rootmode=40000,user_id=" + std::to_string(::getuid()) +
                              ",group_id=" + std::to_string(::getgid());
  if (::mount("casekit-test", folder_.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str()) !=
      0) {
    why_ = std::string("cannot mount a FUSE file system: ") + std::strerror(errno);
    ::close(device_);
    device_ = -1;
    return;
  }
  mounted_ = true;
  server_ = std::thread([this] { serve(); });
}

FlushFailingFs::~FlushFailingFs() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);  // ends the server's reads
  if (server_.joinable()) server_.join();
  if (device_ >= 0) ::close(device_);
}

void FlushFailingFs::serve() {
  Server server(faults_);
  std::vector<char> buffer(1 << 20);
  for (;;) {
    const ssize_t got = ::read(device_, buffer.data(), buffer.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < static_cast<ssize_t>(sizeof(fuse_in_header))) return;  // unmounted
    const auto& in = *reinterpret_cast<const fuse_in_header*>(buffer.data());
    const std::optional<Reply> reply = server.answer(in, buffer.data() + sizeof in);
    if (!reply) continue;
    fuse_out_header out{};
    out.unique = in.unique;
    out.error = -reply->error;
    const std::string& bytes = reply->error != 0 ? std::string() : reply->bytes;
    out.len = static_cast<std::uint32_t>(sizeof out + bytes.size());
    iovec parts[2] = {{&out, sizeof out}, {const_cast<char*>(bytes.data()), bytes.size()}};
    if (::writev(device_, parts, bytes.empty() ? 1 : 2) < 0 && errno == ENODEV) return;
  }
}

}  // namespace e2e
