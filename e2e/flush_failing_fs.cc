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
#include <vector>

namespace e2e {

namespace {

struct File {
  std::string name;
  std::string data;
};

// Files by inode; the root folder is FUSE_ROOT_ID and holds no subfolder.
using Files = std::map<std::uint64_t, File>;

fuse_attr attrOf(std::uint64_t ino, const Files& files) {
  fuse_attr attr{};
  attr.ino = ino;
  attr.blksize = 4096;
  if (ino == FUSE_ROOT_ID) {
    attr.mode = S_IFDIR | 0755;
    attr.nlink = 2;
  } else {
    attr.mode = S_IFREG | 0644;
    attr.nlink = 1;
    attr.size = files.at(ino).data.size();
    attr.blocks = (attr.size + 511) / 512;
  }
  return attr;
}

fuse_entry_out entryOf(std::uint64_t ino, const Files& files) {
  fuse_entry_out entry{};
  entry.nodeid = ino;
  entry.attr = attrOf(ino, files);  // nothing is cached: every look is asked
  return entry;
}

std::uint64_t find(const Files& files, const std::string& name) {
  for (const auto& [ino, file] : files) {
    if (file.name == name) return ino;
  }
  return 0;
}

template <typename T>
std::string bytesOf(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

FlushFailingFs::FlushFailingFs(const std::filesystem::path& folder, std::set<std::string> failing)
    : folder_(folder), failing_(std::move(failing)) {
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
  Files files;
  std::uint64_t nextIno = FUSE_ROOT_ID + 1;
  std::vector<char> buffer(1 << 20);
  for (;;) {
    const ssize_t got = ::read(device_, buffer.data(), buffer.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < static_cast<ssize_t>(sizeof(fuse_in_header))) return;  // unmounted
    const auto& in = *reinterpret_cast<const fuse_in_header*>(buffer.data());
    const char* arg = buffer.data() + sizeof in;
    int error = 0;
    std::string reply;
    switch (in.opcode) {
      case FUSE_INIT: {
        const auto& init = *reinterpret_cast<const fuse_init_in*>(arg);
        fuse_init_out out{};
        out.major = FUSE_KERNEL_VERSION;
        out.minor = FUSE_KERNEL_MINOR_VERSION;
        out.max_readahead = init.max_readahead;
        out.max_write = 128 * 1024;
        out.max_background = 16;
        out.congestion_threshold = 12;
        out.time_gran = 1;
        reply = bytesOf(out);
        break;
      }
      case FUSE_LOOKUP: {
        const std::uint64_t ino = find(files, arg);
        if (ino == 0) {
          error = ENOENT;
        } else {
          reply = bytesOf(entryOf(ino, files));
        }
        break;
      }
      case FUSE_GETATTR:
      case FUSE_SETATTR: {
        if (in.nodeid != FUSE_ROOT_ID && files.count(in.nodeid) == 0) {
          error = ENOENT;
          break;
        }
        if (in.opcode == FUSE_SETATTR) {
          const auto& set = *reinterpret_cast<const fuse_setattr_in*>(arg);
          if ((set.valid & FATTR_SIZE) != 0 && in.nodeid != FUSE_ROOT_ID) {
            files[in.nodeid].data.resize(set.size);
          }
        }
        fuse_attr_out out{};
        out.attr = attrOf(in.nodeid, files);
        reply = bytesOf(out);
        break;
      }
      case FUSE_CREATE: {
        const char* name = arg + sizeof(fuse_create_in);
        std::uint64_t ino = find(files, name);
        if (ino == 0) ino = nextIno++;
        files[ino] = File{name, ""};
        fuse_open_out open{};
        open.fh = ino;
        open.open_flags = FOPEN_DIRECT_IO;  // every write reaches this server at once
        reply = bytesOf(entryOf(ino, files)) + bytesOf(open);
        break;
      }
      case FUSE_OPEN:
      case FUSE_OPENDIR: {
        const auto& open = *reinterpret_cast<const fuse_open_in*>(arg);
        if (in.opcode == FUSE_OPEN && (open.flags & O_TRUNC) != 0) files[in.nodeid].data.clear();
        fuse_open_out out{};
        out.fh = in.nodeid;
        out.open_flags = in.opcode == FUSE_OPEN ? FOPEN_DIRECT_IO : 0;
        reply = bytesOf(out);
        break;
      }
      case FUSE_READ: {
        const auto& read = *reinterpret_cast<const fuse_read_in*>(arg);
        const std::string& data = files[in.nodeid].data;
        const auto start = std::min<std::uint64_t>(read.offset, data.size());
        reply = data.substr(start, read.size);
        break;
      }
      case FUSE_WRITE: {
        const auto& write = *reinterpret_cast<const fuse_write_in*>(arg);
        std::string& data = files[in.nodeid].data;
        if (data.size() < write.offset + write.size) data.resize(write.offset + write.size);
        data.replace(write.offset, write.size, arg + sizeof write, write.size);
        fuse_write_out out{};
        out.size = write.size;
        reply = bytesOf(out);
        break;
      }
      case FUSE_FLUSH:
      case FUSE_FSYNC:
        if (failing_.count(files[in.nodeid].name) != 0) error = EDQUOT;
        break;
      case FUSE_READDIR: {
        const auto& read = *reinterpret_cast<const fuse_read_in*>(arg);
        std::uint64_t index = 0;
        for (const auto& [ino, file] : files) {
          if (++index <= read.offset) continue;
          fuse_dirent entry{};
          entry.ino = ino;
          entry.off = index;
          entry.namelen = static_cast<std::uint32_t>(file.name.size());
          entry.type = DT_REG;
          std::string record = bytesOf(entry).substr(0, FUSE_NAME_OFFSET) + file.name;
          record.resize(FUSE_DIRENT_SIZE(&entry), '\0');
          if (reply.size() + record.size() > read.size) break;
          reply += record;
        }
        break;
      }
      case FUSE_RELEASE:
      case FUSE_RELEASEDIR:
        break;
      case FUSE_STATFS:
        reply = bytesOf(fuse_statfs_out{});
        break;
      case FUSE_FORGET:
      case FUSE_BATCH_FORGET:
      case FUSE_INTERRUPT:
        continue;  // these take no reply
      default:
        error = ENOSYS;  // the kernel makes do without, or fails the call
        break;
    }
    fuse_out_header out{};
    out.unique = in.unique;
    out.error = -error;
    if (error != 0) reply.clear();
    out.len = static_cast<std::uint32_t>(sizeof out + reply.size());
    iovec parts[2] = {{&out, sizeof out}, {reply.data(), reply.size()}};
    if (::writev(device_, parts, reply.empty() ? 1 : 2) < 0 && errno == ENODEV) return;
  }
}

}  // namespace e2e
